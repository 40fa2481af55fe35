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

char LowerCase(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerCase(c);
  return lower;
}

// `name` as a line holds it, in lower case, against a name asked for in any case.
bool SameName(std::string_view lowered, std::string_view name) {
  return std::ranges::equal(lowered, name, [](char l, char c) { return l == LowerCase(c); });
}

// "[name]" → name; anything else → nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct KeyValue {
  std::string_view key;
  std::string_view value;
};
std::optional<KeyValue> SplitKeyValue(std::string_view line) {
  const auto trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyValue{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

}  // namespace

IniFile::Line::Line(std::string line) : text(std::move(line)), kind(Kind::Other) {
  if (const auto section = SectionName(text)) {
    kind = Kind::Section;
    name = LowerCase(*section);
  } else if (const auto entry = SplitKeyValue(text)) {
    kind = Kind::Entry;
    name = LowerCase(entry->key);
  } else if (Trim(text).empty()) {
    kind = Kind::Blank;
  }
}

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  if (text.find("\r\n") == std::string_view::npos && text.find('\n') != std::string_view::npos)
    ini.lineEnd_ = "\n";
  ini.lines_.reserve(static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1);
  while (!text.empty()) {
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ini.lines_.emplace_back(std::string(line));
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return ini;
}

std::optional<IniFile::Location> IniFile::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind != Line::Kind::Section || !SameName(lines_[i].name, section)) continue;
    std::size_t end = i + 1;
    for (std::size_t j = i + 1; j < lines_.size() && lines_[j].kind != Line::Kind::Section; ++j)
      if (lines_[j].kind != Line::Kind::Blank) end = j + 1;
    return Location{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniFile::findKey(const Location& location, std::string_view key) const {
  for (std::size_t i = location.sectionLine + 1; i < location.endLine; ++i)
    if (lines_[i].kind == Line::Kind::Entry && SameName(lines_[i].name, key)) return i;
  return std::nullopt;
}

std::optional<std::string> IniFile::read(std::string_view section, std::string_view key) const {
  const auto location = findSection(section);
  if (!location) return std::nullopt;
  const auto line = findKey(*location, key);
  if (!line) return std::nullopt;
  return std::string(SplitKeyValue(lines_[*line].text)->value);
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return read(section, key).value_or(std::string(fallback));
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value) {
  std::string entry(key);
  entry += '=';
  entry += value;
  const auto location = findSection(section);
  if (!location) {
    if (!lines_.empty() && lines_.back().kind != Line::Kind::Blank) lines_.emplace_back("");
    std::string header = "[";
    header += section;
    header += ']';
    lines_.emplace_back(std::move(header));
    lines_.emplace_back(std::move(entry));
    return;
  }
  if (const auto line = findKey(*location, key)) {
    // The key stays as the file spells it, as the profile functions keep it.
    entry = std::string(SplitKeyValue(lines_[*line].text)->key) + '=' + std::string(value);
    lines_[*line] = Line(std::move(entry));
    return;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(location->endLine),
                Line(std::move(entry)));
}

std::string IniFile::text() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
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
  if (!std::filesystem::exists(path, ec)) return result;
  result.exists = true;
  // Asked before reading, so a file larger than the memory is never read.
  if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxIniFileBytes)
    return TooLarge(path, size);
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
