#include "core/files/material_number_file.h"

#include <algorithm>

namespace q6 {
namespace {

// The words hold one byte per character, so only characters of one byte are taken.
bool IsMaterialNumber(std::string_view text) {
  return text.size() == kMaterialNumberLength &&
         std::ranges::all_of(text, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

}  // namespace

MaterialNumbers ReadMaterialNumbers(const IniFile& ini) {
  MaterialNumbers numbers = BuiltInMaterialNumbers();
  for (std::size_t i = 0; i < kPowerClasses.size(); ++i) {
    const auto value = ini.read(kMaterialNumberSection, kPowerClasses[i].caption);
    if (value && IsMaterialNumber(*value)) numbers[i] = *value;
  }
  return numbers;
}

MaterialNumbers LoadMaterialNumbers(const std::filesystem::path& path) {
  const IniLoadResult loaded = LoadIniFile(path);
  return loaded.error.empty() ? ReadMaterialNumbers(loaded.ini) : BuiltInMaterialNumbers();
}

}  // namespace q6
