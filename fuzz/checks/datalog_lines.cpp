// Any RAM words and any date and time texts of the user's formats as a data log sample: each
// sample is one line of 82 fields each followed by a tab, every word reads back as it was logged,
// and the trend reads the line as the sample the live view had. The header names the same fields.

#include "core/files/datalog_lines.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/device/ram_map.h"
#include "core/files/text_encoding.h"
#include "core/trend/datalog_reader.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/expect.h"

namespace q6::fuzz {
namespace {

constexpr std::size_t kFields = 2 + kRamImageWords;

// A length byte, then that many bytes (as many as there are).
std::string_view TakeText(std::string_view& input) {
  if (input.empty()) return {};
  const std::size_t length =
      std::min<std::size_t>(static_cast<unsigned char>(input[0]), input.size() - 1);
  const std::string_view text = input.substr(1, length);
  input.remove_prefix(1 + length);
  return text;
}

// The names as the program fills them, the values from the input, low byte first; zeros after it.
RamImage RamOf(std::string_view input) {
  RamImage ram{};
  for (int i = 0; i < kRamImageWords; ++i) {
    TData& word = ram[static_cast<std::size_t>(i)];
    word.Name = RamWordName(i);
    const auto at = static_cast<std::size_t>(2 * i);
    const auto byte = [&](std::size_t k) {
      return k < input.size() ? static_cast<unsigned char>(input[k]) : 0U;
    };
    word.Value = static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
  }
  return ram;
}

// The line without its CR LF, which must end it and be its only line break.
std::string_view OneLine(std::string_view line) {
  Expect(line.ends_with("\r\n"), "a line ends with CR LF");
  line.remove_suffix(2);
  Expect(line.find_first_of("\r\n") == std::string_view::npos, "a sample is one line");
  return line;
}

// The fields of a line, each followed by a tab.
std::vector<std::string_view> FieldsOf(std::string_view line) {
  Expect(line.ends_with('\t'), "the last field is followed by a tab");
  std::vector<std::string_view> fields;
  for (std::size_t start = 0; start < line.size();) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  Expect(fields.size() == kFields, "a line holds the date, the time and every word");
  return fields;
}

// What a field keeps of a text of the user's formats: everything but what would split the line.
std::string FieldOf(std::string_view text) {
  std::string field(text);
  std::ranges::replace_if(
      field, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return Utf8ToCp1252(field);
}

void CheckHeader(const RamImage& ram) {
  const std::string written = DatalogHeaderLine(ram);
  const std::string_view line = OneLine(written);
  const auto fields = FieldsOf(line);
  Expect(fields[0] == "Date" && fields[1] == "Time", "the header names the date and the time");
  for (int i = 0; i < kRamImageWords; ++i)
    Expect(fields[static_cast<std::size_t>(2 + i)] == Utf8ToCp1252(RamWordName(i)),
           "the header names each word");
  TrendSample ignored;
  Expect(ParseDatalogLine(line, ignored) == DatalogLine::Header, "the trend skips the header");
}

void CheckSample(const RamImage& ram, std::string_view date, std::string_view time) {
  const std::string written = DatalogSampleLine(ram, date, time);
  const std::string_view line = OneLine(written);
  const auto fields = FieldsOf(line);
  Expect(fields[0] == FieldOf(date) && fields[1] == FieldOf(time),
         "the date and the time keep their text");
  for (int i = 0; i < kRamImageWords; ++i)
    Expect(fields[static_cast<std::size_t>(2 + i)] ==
               std::to_string(ram[static_cast<std::size_t>(i)].Value),
           "each word reads back as logged");

  TrendSample read;
  const DatalogLine kind = ParseDatalogLine(line, read);
  const auto when = ParseDatalogTime(fields[0], fields[1]);
  if (!when) {
    // A date that reads as the header's first field is taken for a header, which is as harmless.
    Expect(kind == DatalogLine::Bad || (kind == DatalogLine::Header && fields[0] == "Date"),
           "a line whose clock cannot be read is counted, not plotted");
    return;
  }
  Expect(kind == DatalogLine::Sample, "a line with a readable clock is a sample");
  const TrendSample logged = SampleFromImage(ram, *when);
  Expect(read.time == logged.time && read.words == logged.words,
         "the trend reads the sample the live view had");
}

}  // namespace

void CheckDatalogLines(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view date = TakeText(input);
  const std::string_view time = TakeText(input);
  const RamImage ram = RamOf(input);
  // The header holds no value, so it is the same for every input.
  [[maybe_unused]] static const bool headerChecked = (CheckHeader(ram), true);
  CheckSample(ram, date, time);
}

}  // namespace q6::fuzz
