#include "core/files/datalog_lines.h"

#include "core/files/text_encoding.h"

namespace q6 {
namespace {

constexpr char kSeparator = '\t';
constexpr const char* kLineEnd = "\r\n";

std::string Line(std::string fields) {
  fields += kLineEnd;
  return Utf8ToCp1252(fields);
}

// A regional format may put any text around the numbers, a tab or a line break included: those
// would split the line, so they become blanks, which the log's readers skip around a date.
std::string FieldText(std::string_view text) {
  std::string field(text);
  for (char& c : field)
    if (c == kSeparator || c == '\r' || c == '\n') c = ' ';
  return field;
}

}  // namespace

std::string DatalogHeaderLine(const RamImage& ram) {
  std::string fields = "Date\tTime\t";
  for (int i = 0; i < kRamImageWords; ++i) {
    fields += ram[static_cast<std::size_t>(i)].Name;
    fields += kSeparator;
  }
  return Line(std::move(fields));
}

std::string DatalogSampleLine(const RamImage& ram, std::string_view date, std::string_view time) {
  std::string fields = FieldText(date) + kSeparator + FieldText(time) + kSeparator;
  for (int i = 0; i < kRamImageWords; ++i) {
    fields += std::to_string(ram[static_cast<std::size_t>(i)].Value);
    fields += kSeparator;
  }
  return Line(std::move(fields));
}

}  // namespace q6
