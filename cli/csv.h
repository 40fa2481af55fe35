#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q6::cli {

// One CSV record with its line end: fields joined by commas, a field that holds a comma, a quote
// or a line break enclosed in quotes with its quotes doubled.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace q6::cli
