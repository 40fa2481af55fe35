/*
 * Loads and saves TForm1's settings as INI keys. Each SettingKey names a control and the kind of
 * value it holds. Loading reads each section's keys in loadOrder into time fields, spin fields,
 * check boxes and radio groups, and stops at the first bad time. Saving first loads the existing
 * file, writes the keys in saveOrder, adds a date entry for dated sections, and then replaces the
 * file as a whole in Windows-1252. The Open and Save As commands wrap these steps in file dialogs.
 */
#include <algorithm>

#include "core/device/power_class.h"
#include "core/files/extension_rule.h"
#include "core/files/file_path.h"
#include "core/files/setting_values.h"
#include "core/shell/form1.h"

namespace q6 {
namespace {

// The status bar panel that shows the current file.
constexpr std::size_t kFilePanel = 1;

// A value quoted in a message; a damaged file may hold megabytes on one line.
std::string Shortened(const std::string& value) {
  std::size_t shown = 40;
  if (value.size() <= shown) return value;
  // Cut before a character, not inside its UTF-8 sequence.
  while (shown > 0 && (static_cast<unsigned char>(value[shown]) & 0xC0) == 0x80) --shown;
  return value.substr(0, shown) + "...";
}

// A radio index outside the items selects the nearest one, so one item always stays selected.
int NearestItem(const RadioGroup& group, int index) {
  // For example, index 7 on a group of three items selects item 2, and -1 selects item 0.
  return std::clamp(index, 0, static_cast<int>(group.items().size()) - 1);
}

}  // namespace

bool TForm1::LoadSettingKey(const IniFile& ini, std::string_view section, const SettingKey& key,
                            const std::string& path) {
  const std::string controlName(key.control);
  const auto value = ini.read(section, key.name);
  // A value that is not an integer counts as missing and takes key.fallback, so "abc" under a
  // number key sets the fallback.
  const auto number = value ? ParseInteger(*value) : std::nullopt;
  const int chosen = number.value_or(key.fallback);
  switch (key.kind) {
    case KeyKind::Time: {
      // A missing time takes key.fallback. A time that is present but cannot be read stops the
      // whole load with a message, while the other kinds fall back silently.
      const auto seconds = value ? ParseTimeOfDay(*value, fs) : key.fallback;
      if (!seconds) {
        platform_.dialogs.ShowMessage(path + ": Ungültige Uhrzeit '" + Shortened(*value) +
                                      "' bei \"" + std::string(key.name) + "\"");
        return false;
      }
      findAs<TimeField>(controlName)->setSeconds(*seconds);
      break;
    }
    case KeyKind::Number:
      findAs<SpinField>(controlName)->setValue(chosen);
      break;
    case KeyKind::Flag:
      // Any nonzero number checks the box.
      findAs<CheckBox>(controlName)->setChecked(chosen != 0);
      break;
    case KeyKind::Item: {
      auto& group = *findAs<RadioGroup>(controlName);
      group.setItemIndex(NearestItem(group, chosen));
      break;
    }
    case KeyKind::PowerClass: {
      // Selected silently: the limits come from their own keys, not from the class.
      PowerClassValue = chosen;
      powerClassChosen_ = true;
      auto& group = *findAs<RadioGroup>(controlName);
      // The click handler is detached while the index is set, so it does not run and overwrite the
      // limits read from their own keys. It is attached again afterwards.
      auto handler = group.OnClick.detach();
      // An unknown value selects item 1, "1500 W", while PowerClassValue keeps the value as it was
      // read.
      group.setItemIndex(PowerClassToIndex(chosen));
      group.OnClick.attach(std::move(handler));
      break;
    }
  }
  return true;
}

std::string TForm1::SettingKeyText(const SettingKey& key) {
  const std::string controlName(key.control);
  switch (key.kind) {
    case KeyKind::Time:
      return FormatTimeOfDay(findAs<TimeField>(controlName)->seconds(), fs);
    case KeyKind::Number:
      return findAs<SpinField>(controlName)->text();
    case KeyKind::Flag:
      return findAs<CheckBox>(controlName)->checked() ? "1" : "0";
    case KeyKind::Item:
      return std::to_string(findAs<RadioGroup>(controlName)->itemIndex());
    case KeyKind::PowerClass:
      // Saving also sets PowerClassValue from the selection. An index outside the table gives 5,
      // the value of "Test".
      PowerClassValue = IndexToPowerClass(findAs<RadioGroup>(controlName)->itemIndex());
      return std::to_string(PowerClassValue);
  }
  return {};
}

bool TForm1::LoadSettingsFile(const std::string& path, const SettingsFileKind& kind) {
  const auto loaded = LoadIniFile(FilePath(path));
  if (!loaded.error.empty()) {
    platform_.dialogs.ShowMessage(loaded.error);
    return false;
  }
  return LoadSettingsKeys(loaded.ini, kind, path);
}

bool TForm1::LoadSettingsKeys(const IniFile& ini, const SettingsFileKind& kind,
                              const std::string& path) {
  // Sections load in the order of kind.sections. A failing key stops the load at once, so controls
  // set before it stay changed and the status bar keeps its old file.
  for (const SettingsSection& section : kind.sections)
    for (const SettingKey* key : section.loadOrder)
      if (!LoadSettingKey(ini, section.name, *key, path)) return false;
  frame.SbInfo.setPanelText(kFilePanel, "File: " + path);
  return true;
}

void TForm1::StoreSettingsKeys(IniFile& ini, const SettingsFileKind& kind) {
  for (const SettingsSection& section : kind.sections) {
    if (section.dated)
      ini.write(section.name, "Datum:", FormatSaveMoment(platform_.clock.now(), fs));
    for (const SettingKey* key : section.saveOrder)
      ini.write(section.name, key->name, SettingKeyText(*key));
  }
}

void TForm1::SaveSettingsFile(const std::string& path, const SettingsFileKind& kind) {
  // The whole file is replaced at once, with the content the key-by-key writes would leave, so
  // a failure half-way never leaves a half-updated file.
  auto loaded = LoadIniFile(FilePath(path));
  // An unreadable or damaged file stops the save, so its content is never overwritten. A missing
  // file gives an empty document and is created.
  if (!loaded.error.empty()) {
    platform_.dialogs.ShowMessage("Datei nicht gespeichert: " + loaded.error);
    return;
  }
  StoreSettingsKeys(loaded.ini, kind);
  if (const auto failure = SaveIniFile(FilePath(path), loaded.ini, IniEncoding::Windows1252))
    platform_.dialogs.ShowMessage("Datei nicht gespeichert: " + *failure);
}

void TForm1::OpenSettingsFile(const SettingsFileKind& kind, const std::string& folder) {
  const auto chosen =
      platform_.dialogs.OpenFileName({.initialDir = folder,
                                      .filter = std::string(kind.filter),
                                      .fileName = {},
                                      .defaultExt = std::string(kind.openDefaultExt)});
  if (!chosen) return;
  // Values are checked only when the load succeeded and this kind of file asks for it.
  if (LoadSettingsFile(*chosen, kind) && kind.validateAfterLoad) CheckValues(*this);
}

void TForm1::SaveSettingsFileAs(const SettingsFileKind& kind, const std::string& folder) {
  const auto chosen =
      platform_.dialogs.SaveFileName({.initialDir = folder,
                                      .filter = std::string(kind.filter),
                                      .fileName = {},
                                      .defaultExt = std::string(kind.saveDefaultExt)});
  // The extension rule decides the name the file is saved under. A cancelled dialog saves nothing.
  if (chosen) SaveSettingsFile(ApplyExtensionRule(*chosen, kind.extension), kind);
}

}  // namespace q6
