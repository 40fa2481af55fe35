#include "core/files/file_path.h"
#include "core/shell/folders.h"
#include "core/shell/form1.h"

namespace q6 {
namespace {
constexpr const char* kSection = "Option";
constexpr IniEncoding kEncoding = IniEncoding::Utf8;
}  // namespace

IniFile TForm1::DefaultSettings() const {
  IniFile ini;
  ini.write(kSection, "Com", "COM1");
  ini.write(kSection, "Language", "ger");
  ini.write(kSection, "Datalogpath", DefaultDatalogPath(PathMyDocs));
  return ini;
}

void TForm1::LoadSettings(const IniFile& ini) {
  ComPort = ini.readString(kSection, "Com", "COM1");
  LanguageCode = ini.readString(kSection, "Language", "none");
  PathDatalog = ini.readString(kSection, "Datalogpath", DefaultDatalogPath(PathMyDocs));
}

std::optional<IniFile> TForm1::TakeProgramSettings(const IniLoadResult& loaded) {
  if (!loaded.error.empty()) ReportSettingsFailure(SettingsStep::Read, loaded.error);
  std::optional<IniFile> defaults;
  // A damaged file is replaced by the defaults, as a missing one is.
  if (!loaded.exists || loaded.damaged) defaults = DefaultSettings();
  LoadSettings(defaults ? *defaults : loaded.ini);
  datalog.Lb_datalogpath.setText(PathDatalog);
  link.PortName = ComPort;
  comm.CbComPort.setItemIndex(ComPortItemIndex(ComPort));
  return defaults;
}

std::optional<IniFile> TForm1::ProgramSettingsToSave(IniLoadResult loaded) {
  // Keep whatever else the file holds; only our three keys change. A damaged file (reported at
  // start) is replaced; one that cannot be read is left alone.
  if (loaded.damaged) loaded.ini = IniFile{};
  if (!loaded.error.empty() && !loaded.damaged) {
    ReportSettingsFailure(SettingsStep::Read, loaded.error);
    return std::nullopt;
  }
  loaded.ini.write(kSection, "Com", comm.CbComPort.text());
  loaded.ini.write(kSection, "Language", LanguageCode);
  loaded.ini.write(kSection, "Datalogpath", PathDatalog);
  // The next start would refuse a file grown past the limit and lose the settings with the rest;
  // the file as it is still loads.
  if (const auto size = IniFileBytes(loaded.ini, kEncoding).size(); size > kMaxIniFileBytes) {
    ReportSettingsFailure(SettingsStep::Save,
                          SettingsFilePath(PathSetup) + ": wäre mit den Einstellungen zu groß (" +
                              std::to_string(size) + " Bytes, höchstens 1 MiB)");
    return std::nullopt;
  }
  return std::move(loaded.ini);
}

void TForm1::SaveSettings() {
  const auto path = FilePath(SettingsFilePath(PathSetup));
  if (const auto ini = ProgramSettingsToSave(LoadIniFile(path)))
    if (const auto failure = SaveIniFile(path, *ini, kEncoding))
      ReportSettingsFailure(SettingsStep::Save, *failure);
}

void TForm1::ReportSettingsFailure(SettingsStep step, const std::string& reason) {
  // One box per run is enough: the same folder fails again at close.
  if (settingsFailureReported_) return;
  settingsFailureReported_ = true;
  platform_.dialogs.ShowMessage(std::string("Die Programmeinstellungen können nicht ") +
                                (step == SettingsStep::Read ? "gelesen" : "gespeichert") +
                                " werden:\n" + reason);
}

}  // namespace q6
