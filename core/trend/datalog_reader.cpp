/*
 * Turns a data log file into trend samples. LineSource reads the file in chunks, detects a
 * byte-order mark in the first one and yields lines, narrowing UTF-16 lines or decoding them.
 * ParseDatalogLine splits each line into date, time and a fixed count of tab-ended words, using
 * ParseDate and ParseTimeOfDay. ReadDatalog counts samples and bad lines, and reports the bytes
 * consumed as a share of the file size to a progress callback that can cancel.
 */
#include "core/trend/datalog_reader.h"

#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/files/file_path.h"
#include "core/files/text_encoding.h"

namespace q6 {
namespace {

// Bytes asked of each fread, 1 << 20; pending_ grows by this much and is then cut back to what was
// read.
constexpr std::size_t kChunk = std::size_t{1} << 20;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// Whole numbers separated by `separator`, each all digits.
template <std::size_t N>
std::optional<std::array<int, N>> Numbers(std::string_view text, char separator,
                                          std::array<std::size_t, N>* digits = nullptr) {
  std::array<int, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t end = i + 1 < N ? text.find(separator) : text.size();
    // A missing separator, or an empty part as in "12..2024", fails.
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    const std::string_view part = text.substr(0, end);
    // from_chars takes a minus sign.
    if (!std::isdigit(static_cast<unsigned char>(part.front()))) return std::nullopt;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), numbers[i]);
    if (ec != std::errc{} || ptr != part.data() + part.size()) return std::nullopt;
    // The digit counts let ParseDate require a four-digit year in the ISO form.
    if (digits) (*digits)[i] = part.size();
    text.remove_prefix(i + 1 < N ? end + 1 : end);
  }
  return numbers;
}

struct Date {
  int year;
  int month;
  int day;
};

std::optional<Date> ParseDate(std::string_view text) {
  text = Trim(text);
  // The first of the three separators sets both the separator expected between all parts and the
  // field order: "2024-05-12" picks '-'.
  const std::size_t at = text.find_first_of("./-");
  if (at == std::string_view::npos) return std::nullopt;
  std::array<std::size_t, 3> digits{};
  const auto parts = Numbers<3>(text, text[at], &digits);
  if (!parts) return std::nullopt;
  Date date{};
  switch (text[at]) {
    case '.':
      date = {(*parts)[2], (*parts)[1], (*parts)[0]};
      break;
    // "13/5/2024" has a first number above 12 and reads as 13 May; "5/13/2024" reads as 13 May
    // too, month first.
    case '/':
      // The English order is month first, unless the first number can only be a day.
      date = (*parts)[0] > 12 ? Date{(*parts)[2], (*parts)[1], (*parts)[0]}
                              : Date{(*parts)[2], (*parts)[0], (*parts)[1]};
      break;
    default:
      // Only '-' reaches here; a year without exactly four digits, as in "24-05-12", is refused
      // rather than guessed.
      if (digits[0] != 4) return std::nullopt;
      date = {(*parts)[0], (*parts)[1], (*parts)[2]};
      break;
  }
  // Any year below 100 counts as 20yy, so "12.05.24" becomes 2024.
  if (date.year < 100) date.year += 2000;
  // ok() refuses months outside 1..12 and days the month lacks, such as 31.04, or 29.02 outside a
  // leap year.
  const std::chrono::year_month_day valid{std::chrono::year{date.year},
                                          std::chrono::month{static_cast<unsigned>(date.month)},
                                          std::chrono::day{static_cast<unsigned>(date.day)}};
  if (!valid.ok() || date.year > 9999) return std::nullopt;
  return date;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<int> ParseTimeOfDay(std::string_view text) {
  text = Trim(text);
  std::optional<bool> afternoon;
  // A suffix must follow at least one character and is matched ignoring case, so "1:05:00 pm" is
  // recognised.
  for (const auto& [suffix, pm] : {std::pair{"AM", false}, std::pair{"PM", true}}) {
    const std::string_view marker = suffix;
    if (text.size() > marker.size() &&
        EqualsIgnoringCase(text.substr(text.size() - marker.size()), marker)) {
      afternoon = pm;
      text = Trim(text.substr(0, text.size() - marker.size()));
    }
  }
  const auto parts = Numbers<3>(text, ':');
  if (!parts) return std::nullopt;
  auto [hour, minute, second] = *parts;
  if (afternoon) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // On the 12-hour clock 12 % 12 gives 0, plus 12 only for PM: "12:30:00 AM" is hour 0, "1:05:00
    // PM" hour 13.
    hour = hour % 12 + (*afternoon ? 12 : 0);
  }
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  // Seconds since midnight: 13:05:00 gives (13 * 60 + 5) * 60 = 47100.
  return (hour * 60 + minute) * 60 + second;
}

// Reads the file chunk by chunk and hands over each line, decoded where it is not plain ASCII.
class LineSource {
 public:
  explicit LineSource(std::FILE* file) : file_(file) {}

  // False at the end of the file.
  bool next(std::string& line) {
    for (;;) {
      if (findLine(line)) return true;
      if (!fill()) {
        // A last line with no newline after it is still handed out; only an empty remainder ends
        // the reading.
        if (pending_.size() <= start_) return false;
        take(pending_.size(), line);
        return true;
      }
    }
  }
  std::size_t consumed() const { return consumed_; }

 private:
  enum class Encoding { Bytes, Utf16Le, Utf16Be };

  bool fill() {
    // Bytes already handed out are dropped before reading more, so pending_ holds only the
    // unfinished line plus the new chunk.
    pending_.erase(0, start_);
    start_ = 0;
    const std::size_t before = pending_.size();
    pending_.resize(before + kChunk);
    const std::size_t got = std::fread(pending_.data() + before, 1, kChunk, file_);
    pending_.resize(before + got);
    // Raw bytes, byte-order mark included, which is what ReadDatalog compares with the file size.
    consumed_ += got;
    // The byte-order mark is looked for only in the first chunk; start_ skips it, and a UTF-8 mark
    // leaves the encoding as Bytes.
    if (first_) {
      first_ = false;
      const std::string_view head = pending_;
      if (head.starts_with("\xFF\xFE")) {
        encoding_ = Encoding::Utf16Le;
        start_ = 2;
      } else if (head.starts_with("\xFE\xFF")) {
        encoding_ = Encoding::Utf16Be;
        start_ = 2;
      } else if (head.starts_with("\xEF\xBB\xBF")) {
        start_ = 3;
      }
    }
    return got > 0;
  }

  bool findLine(std::string& line) {
    if (encoding_ == Encoding::Bytes) {
      const std::size_t end = pending_.find('\n', start_);
      if (end == std::string::npos) return false;
      take(end, line);
      start_ = end + 1;
      return true;
    }
    const bool little = encoding_ == Encoding::Utf16Le;
    // UTF-16 is scanned unit by unit from start_, so a newline byte at an odd offset or inside
    // another character is not taken as a line end.
    for (std::size_t at = start_; at + 1 < pending_.size(); at += 2) {
      const char low = little ? pending_[at] : pending_[at + 1];
      const char high = little ? pending_[at + 1] : pending_[at];
      if (low == '\n' && high == '\0') {
        take(at, line);
        start_ = at + 2;
        return true;
      }
    }
    return false;
  }

  void take(std::size_t end, std::string& line) {
    // A line keeps any '\r' before its newline; ParseDatalogLine strips it.
    const std::string_view bytes(pending_.data() + start_, end - start_);
    start_ = end;
    if (encoding_ == Encoding::Bytes) {
      line.assign(bytes);
      return;
    }
    // A line in ASCII, as a sample line is, is narrowed directly; anything else is decoded.
    const bool little = encoding_ == Encoding::Utf16Le;
    line.clear();
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
      const auto low = static_cast<unsigned char>(little ? bytes[at] : bytes[at + 1]);
      const auto high = static_cast<unsigned char>(little ? bytes[at + 1] : bytes[at]);
      // At the first non-ASCII unit the whole line goes to DecodeText, with the matching
      // byte-order mark put back in front to carry the byte order.
      if (high != 0 || low >= 0x80) {
        line = DecodeText(std::string(little ? "\xFF\xFE" : "\xFE\xFF") + std::string(bytes));
        return;
      }
      line += static_cast<char>(low);
    }
  }

  std::FILE* file_;
  std::string pending_;
  std::size_t start_ = 0;
  std::size_t consumed_ = 0;
  bool first_ = true;
  Encoding encoding_ = Encoding::Bytes;
};

}  // namespace

// Midnight of the parsed day plus the time of day times 1000; both parts must parse.
std::optional<TrendTime> ParseDatalogTime(std::string_view date, std::string_view time) {
  const auto day = ParseDate(date);
  const auto seconds = ParseTimeOfDay(time);
  if (!day || !seconds) return std::nullopt;
  return ToTrendTime({day->year, day->month, day->day, 0, 0, 0}) + *seconds * 1000LL;
}

DatalogLine ParseDatalogLine(std::string_view line, TrendSample& sample) {
  // Lines of a file with CR LF ends still carry the CR after splitting on '\n'.
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (Trim(line).empty()) return DatalogLine::Blank;
  if (line.starts_with("Date\t")) return DatalogLine::Header;
  const std::size_t dateEnd = line.find('\t');
  if (dateEnd == std::string_view::npos) return DatalogLine::Bad;
  const std::size_t timeEnd = line.find('\t', dateEnd + 1);
  if (timeEnd == std::string_view::npos) return DatalogLine::Bad;
  const auto time =
      ParseDatalogTime(line.substr(0, dateEnd), line.substr(dateEnd + 1, timeEnd - dateEnd - 1));
  if (!time) return DatalogLine::Bad;
  // The sample takes exactly kRamImageWords numbers, each followed by a tab; a missing, negative
  // or above-65535 value, or a number not followed by a tab, makes the line Bad.
  std::array<std::uint16_t, kRamImageWords> words{};
  const char* at = line.data() + timeEnd + 1;
  const char* const end = line.data() + line.size();
  for (std::uint16_t& word : words) {
    const auto [ptr, ec] = std::from_chars(at, end, word);
    if (ec != std::errc{} || ptr == end || *ptr != '\t') return DatalogLine::Bad;
    at = ptr + 1;
  }
  // Only whitespace may follow the last tab; an extra column makes the line Bad.
  if (!Trim(std::string_view(at, static_cast<std::size_t>(end - at))).empty())
    return DatalogLine::Bad;
  sample = SampleFromWords(words, *time);
  return DatalogLine::Sample;
}

DatalogSummary ReadDatalog(const std::filesystem::path& path, TrendStore& into,
                           const std::function<bool(double)>& progress) {
  DatalogSummary summary;
  const std::unique_ptr<std::FILE, FileCloser> file(OpenFile(path, "rb"));
  std::error_code ec;
  // The size is needed for the progress share; failing to get it fails the read just as failing to
  // open does.
  const auto total = std::filesystem::file_size(path, ec);
  if (!file || ec) {
    summary.error = path.string() + ": " + (ec ? ec.message() : "cannot be opened");
    return summary;
  }
  LineSource lines(file.get());
  std::string line;
  TrendSample sample;
  std::size_t reported = 0;
  while (lines.next(line)) {
    switch (ParseDatalogLine(line, sample)) {
      case DatalogLine::Sample:
        into.add(sample);
        ++summary.samples;
        break;
      case DatalogLine::Bad:
        ++summary.badLines;
        break;
      default:
        break;
    }
    // consumed() only moves when another chunk has been read, so progress is heard about once per
    // chunk rather than per line.
    if (progress && lines.consumed() != reported) {
      reported = lines.consumed();
      // A size of zero would divide by zero; the share is then given as complete.
      if (!progress(total ? static_cast<double>(reported) / static_cast<double>(total) : 1.0)) {
        // Samples already added to `into` stay there.
        summary.cancelled = true;
        return summary;
      }
    }
  }
  // LineSource treats a read error like the end of the file; ferror tells them apart here, and the
  // samples read so far are kept.
  if (std::ferror(file.get())) summary.error = path.string() + ": read error";
  return summary;
}

}  // namespace q6
