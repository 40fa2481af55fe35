#pragma once

#include <filesystem>
#include <string_view>

#include "core/device/power_class.h"
#include "core/files/ini_file.h"

namespace q6 {

// Production's material numbers, in the setup folder:
//
//   [Materialnummern]
//   3000 W=60503006
//   Test=60509906
//
// one key per power class, named by its caption ("500 W" … "4000 W", "Test"), each value exactly
// eight printable ASCII characters. A class without a good line keeps its built-in number, and a
// file that cannot be read leaves the built-in table.
inline constexpr std::string_view kMaterialNumberFileName = "materialnummern.ini";
inline constexpr std::string_view kMaterialNumberSection = "Materialnummern";

MaterialNumbers ReadMaterialNumbers(const IniFile& ini);
MaterialNumbers LoadMaterialNumbers(const std::filesystem::path& path);

}  // namespace q6
