/*
 * Parses INI text into lines, classifies each line once as blank, section, entry or other, and
 * keeps an index of section lines so look-ups visit only those. A read finds the section, ends it
 * at its last non-blank line, then scans its entries. A write replaces an entry in place, appends
 * it at the end of its section, or adds a new section after a blank line, and it updates the index
 * on every change. Loading checks the size and looks for NUL characters before parsing. Saving
 * writes every line with the document's line end, can convert the text to Windows-1252, and
 * replaces the file atomically.
 */
#include "core/files/ini_file.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/files/atomic_file.h"
#include "core/files/file_path.h"
#include "core/files/text_encoding.h"

namespace q6 {
namespace {

std::string_view Trim(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The char goes through unsigned char because passing a negative value to std::tolower is
// undefined behaviour.
char LowerCase(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool SameName(std::string_view a, std::string_view b) {
  // Only single bytes are compared without regard to case, and ranges::equal also requires equal
  // lengths, so "Key" matches "KEY" but never "Key ".
  return std::ranges::equal(a, b, [](char l, char r) { return LowerCase(l) == LowerCase(r); });
}

// What follows an entry's '=', trimmed.
std::string_view EntryValue(std::string_view line) { return Trim(line.substr(line.find('=') + 1)); }

}  // namespace

IniFile::Line::Line(std::string line) : text(std::move(line)), kind(Kind::Other) {
  const std::string_view whole(text);
  const std::string_view trimmed = Trim(whole);
  if (trimmed.empty()) {
    kind = Kind::Blank;
    return;
  }
  std::string_view found;
  // "[name]", and anything after the ']'.
  if (const auto close = trimmed.find(']'); trimmed.front() == '[' && close != trimmed.npos) {
    kind = Kind::Section;
    // For example, "[ Main ] ; note" gives the name "Main", and the text after ']' is ignored.
    found = Trim(trimmed.substr(1, close - 1));
  } else if (const auto equals = whole.find('='); trimmed.front() != ';' && equals != whole.npos) {
    kind = Kind::Entry;
    found = Trim(whole.substr(0, equals));
  } else {
    return;
  }
  // The name is kept as an offset and a size into `text`, not as a view. A view could point into
  // the old buffer after the Line is moved into the vector.
  nameBegin = static_cast<std::size_t>(found.data() - whole.data());
  nameSize = found.size();
}

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  // Only text with bare LF line ends keeps "\n". Any CRLF, or no line break at all, keeps "\r\n",
  // and text() then ends every line the same way.
  if (text.find("\r\n") == std::string_view::npos && text.find('\n') != std::string_view::npos)
    ini.lineEnd_ = "\n";
  // The vector is reserved for one line per LF plus a last line without one.
  ini.lines_.reserve(static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1);
  // The loop stops when no text remains, so a final line break adds no empty line. For example,
  // "a\n" parses to one line.
  while (!text.empty()) {
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // Only the CR of a CRLF pair is removed. A lone CR elsewhere stays in the line's text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (ini.lines_.emplace_back(std::string(line)).kind == Line::Kind::Section)
      ini.sectionLines_.push_back(ini.lines_.size() - 1);
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return ini;
}

std::optional<IniFile::Location> IniFile::findSection(std::string_view section) const {
  // The first section with a matching name wins. A later section of the same name is never
  // searched.
  const auto found = std::ranges::find_if(
      sectionLines_, [&](std::size_t line) { return SameName(lines_[line].name(), section); });
  if (found == sectionLines_.end()) return std::nullopt;
  const auto next = std::next(found);
  // The section runs to the next header or to the end of the document. Trailing blank lines are
  // then dropped, so new keys go right after the last content line. The loop cannot pass the
  // header, because a header is never blank.
  std::size_t end = next == sectionLines_.end() ? lines_.size() : *next;
  while (lines_[end - 1].kind == Line::Kind::Blank) --end;
  return Location{*found, end};
}

std::optional<std::size_t> IniFile::findKey(const Location& location, std::string_view key) const {
  // Only the section's own lines are scanned, and the first matching entry wins.
  for (std::size_t i = location.sectionLine + 1; i < location.endLine; ++i)
    if (lines_[i].kind == Line::Kind::Entry && SameName(lines_[i].name(), key)) return i;
  return std::nullopt;
}

std::optional<std::string> IniFile::read(std::string_view section, std::string_view key) const {
  const auto location = findSection(section);
  if (!location) return std::nullopt;
  const auto line = findKey(*location, key);
  if (!line) return std::nullopt;
  return std::string(EntryValue(lines_[*line].text));
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  // An empty value that is present in the file returns the empty string, not the fallback.
  return read(section, key).value_or(std::string(fallback));
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value) {
  std::string entry(key);
  entry += '=';
  entry += value;
  const auto location = findSection(section);
  if (!location) {
    // A blank line separates a new section from earlier content, unless the document is empty or
    // already ends with a blank line.
    if (!lines_.empty() && lines_.back().kind != Line::Kind::Blank) insertLine(lines_.size(), "");
    std::string header = "[";
    header += section;
    header += ']';
    insertLine(lines_.size(), std::move(header));
    insertLine(lines_.size(), std::move(entry));
    return;
  }
  if (const auto line = findKey(*location, key)) {
    // The key stays as the file spells it, as the profile functions keep it.
    entry = std::string(lines_[*line].name()) + '=' + std::string(value);
    // The rebuilt line is classified again, because its text can turn it into a section header.
    lines_[*line] = Line(std::move(entry));
    indexIfSection(*line);
    return;
  }
  // The new entry goes after the section's last non-blank line, before any blank lines that lead
  // to the next section.
  insertLine(location->endLine, std::move(entry));
}

void IniFile::insertLine(std::size_t at, std::string text) {
  // Indexes at or after `at` move down by one before the insert. The new line itself is added to
  // the index only by indexIfSection.
  for (std::size_t& line : sectionLines_)
    if (line >= at) ++line;
  lines_.emplace(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(text));
  indexIfSection(at);
}

// Inserting at lower_bound keeps sectionLines_ sorted, and findSection relies on that order to
// find the next header.
void IniFile::indexIfSection(std::size_t line) {
  // Even an entry written can read as a header, as key "[a" with value "b]" does.
  if (lines_[line].kind == Line::Kind::Section)
    sectionLines_.insert(std::ranges::lower_bound(sectionLines_, line), line);
}

std::string IniFile::text() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
    // Every line, the last one included, is followed by lineEnd_, so the text always ends with a
    // line break.
    out += lineEnd_;
  }
  return out;
}

namespace {

IniLoadResult Damaged(const std::filesystem::path& path, const std::string& why) {
  IniLoadResult result;
  result.exists = true;
  result.error = FileText(path) + ": " + why;
  result.damaged = true;
  return result;
}

IniLoadResult TooLarge(const std::filesystem::path& path, std::uintmax_t size) {
  return Damaged(path, "zu groß für eine Einstellungsdatei (" + std::to_string(size) +
                           " Bytes, höchstens 1 MiB)");
}

}  // namespace

IniLoadResult LoadIniFile(const std::filesystem::path& path) {
  IniLoadResult result;
  std::error_code ec;
  // A missing file, or one whose existence cannot be checked, gives an empty document with no
  // error.
  if (!std::filesystem::exists(path, ec)) return result;
  result.exists = true;
  // Asked before reading, so a file larger than the memory is never read.
  if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxIniFileBytes)
    return TooLarge(path, size);
  // If the size could not be asked, reading still goes ahead and IniFromBytes checks the size
  // again.
  auto bytes = ReadWholeFile(path, &result.error);
  if (!bytes) return result;
  return IniFromBytes(std::move(*bytes), path);
}

IniLoadResult IniFromBytes(std::string&& bytes, const std::filesystem::path& path) {
  // Also here: the file may have grown since its size was asked.
  if (bytes.size() > kMaxIniFileBytes) return TooLarge(path, bytes.size());
  IniLoadResult result;
  result.exists = true;
  const std::string text = DecodeText(std::move(bytes));
  // No text holds a NUL character: this is some other kind of file, or a damaged one.
  if (text.find('\0') != std::string::npos) return Damaged(path, "keine Textdatei");
  result.ini = IniFile::parse(text);
  return result;
}

std::string IniFileBytes(const IniFile& ini, IniEncoding encoding) {
  const std::string text = ini.text();
  if (encoding == IniEncoding::Utf8) return text;
  // The byte-order check is made on the converted bytes, because only the encoded file can begin
  // with those two bytes.
  std::string bytes = Utf8ToCp1252(text);
  // A first line that starts with "ÿþ" or "þÿ" would read back as a UTF-16 byte-order mark and
  // the whole file as nonsense: a blank line before it keeps the file what it says.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
    bytes.insert(0, ini.lineEnd());
  return bytes;
}

std::optional<std::string> SaveIniFile(const std::filesystem::path& path, const IniFile& ini,
                                       IniEncoding encoding) {
  return WriteFileAtomically(path, IniFileBytes(ini, encoding));
}

}  // namespace q6
