/*
 * Appends `extension` unless a dot is among the last four characters, so "a.bin" stays and
 * "report" becomes "report.txt".
 */
#include "core/files/extension_rule.h"

namespace q6 {

std::string ApplyExtensionRule(std::string_view name, std::string_view extension) {
  const auto tail = name.substr(name.size() > 4 ? name.size() - 4 : 0);
  std::string result(name);
  if (tail.find('.') == std::string_view::npos) result += extension;
  return result;
}

}  // namespace q6
