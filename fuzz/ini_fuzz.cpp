// Any file bytes as a dimming profile, device settings or product data, or for the INI engine:
// loading sets the real controls and never fails hard, the INI engine reads back what it wrote,
// and a file the program saved loads back to the very values it holds. The files stay in memory:
// the atomic writing beneath them has its own tests.

#include <optional>
#include <string>
#include <vector>

#include "core/files/ini_file.h"
#include "core/files/settings_keys.h"
#include "core/files/text_encoding.h"
#include "fuzz/fuzz_program.h"

namespace {

using q6::TForm1;

const std::string kPath = "input.ini";

// The value of every key of the kind as the file holds it.
std::vector<std::optional<std::string>> KeyValues(const q6::IniFile& ini,
                                                  const q6::SettingsFileKind& kind) {
  std::vector<std::optional<std::string>> values;
  for (const q6::SettingsSection& section : kind.sections)
    for (const q6::SettingKey* key : section.saveOrder)
      values.push_back(ini.read(section.name, key->name));
  return values;
}

void CheckEngine(std::string_view bytes) {
  q6::IniFile ini = q6::IniFile::parse(q6::DecodeText(bytes));
  ini.write("Option", "Com", "COM7");
  q6::fuzz::Expect(q6::IniFile::parse(ini.text()).read("option", "COM") == "COM7",
                   "a written key reads back");
}

// The file as the program saves it over the one it loaded, read back.
q6::IniLoadResult SaveAndRead(TForm1& form, q6::IniFile ini, const q6::SettingsFileKind& kind) {
  form.StoreSettingsKeys(ini, kind);
  return q6::IniFromBytes(q6::IniFileBytes(ini, q6::IniEncoding::Windows1252), kPath);
}

void CheckFile(std::string_view bytes, TForm1& form, const q6::SettingsFileKind& kind) {
  const q6::IniLoadResult loaded = q6::IniFromBytes(std::string(bytes), kPath);
  if (!loaded.error.empty()) return;
  if (form.LoadSettingsKeys(loaded.ini, kind, kPath) && kind.validateAfterLoad)
    form.CheckValues(form);
  // Saving keeps the file's other lines; what it wrote must survive a load and a save.
  const q6::IniLoadResult saved = SaveAndRead(form, loaded.ini, kind);
  q6::fuzz::Expect(saved.error.empty(), "a saved file reads");
  q6::fuzz::Expect(form.LoadSettingsKeys(saved.ini, kind, kPath), "a saved file loads");
  // Its bytes have been read once: the second save is compared as the document it writes.
  q6::IniFile again = saved.ini;
  form.StoreSettingsKeys(again, kind);
  q6::fuzz::Expect(KeyValues(again, kind) == KeyValues(saved.ini, kind),
                   "a saved file loads to the same values");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  TForm1& form = q6::fuzz::SharedProgram().form();
  // The first byte says how the rest is opened, as the user picks the file's kind by the menu.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  static constexpr const q6::SettingsFileKind* kKinds[] = {
      &q6::kDimmProfileFile, &q6::kDeviceSettingsFile, &q6::kProductDataFile};
  if (const std::size_t kind = data[0] % 4; kind < std::size(kKinds))
    CheckFile(bytes, form, *kKinds[kind]);
  else
    CheckEngine(bytes);
  return 0;
}
