#pragma once

#include <string>
#include <string_view>

namespace q6 {

// The name of a file to save: unchanged when one of its last four characters is a dot, else with
// `extension` (dot included) appended. The program applies it itself, whatever the save dialog
// would have added.
std::string ApplyExtensionRule(std::string_view name, std::string_view extension);

}  // namespace q6
