#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q6 {

// An INI document with the lookup and update rules of the Windows profile functions: section
// and key names match without regard to case, the first match wins, values are trimmed, and an
// update replaces the key's line in place or appends it to its section (creating the section at
// the end), leaving every other line as it was.
class IniFile {
 public:
  IniFile() = default;
  static IniFile parse(std::string_view text);

  std::optional<std::string> read(std::string_view section, std::string_view key) const;
  std::string readString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  void write(std::string_view section, std::string_view key, std::string_view value);

  std::string text() const;
  // How its lines end: as the file it was read from ended them, else "\r\n".
  const std::string& lineEnd() const { return lineEnd_; }

 private:
  // A line as written, and what it is, worked out once: every look-up walks the lines.
  struct Line {
    enum class Kind { Blank, Section, Entry, Other };
    explicit Line(std::string text);
    // The section's name or the entry's key as the line spells it.
    std::string_view name() const { return std::string_view(text).substr(nameBegin, nameSize); }
    std::string text;
    Kind kind;
    std::size_t nameBegin = 0;
    std::size_t nameSize = 0;
  };
  struct Location {
    std::size_t sectionLine;
    std::size_t endLine;  // one past the section's last non-blank line
  };
  std::optional<Location> findSection(std::string_view section) const;
  std::optional<std::size_t> findKey(const Location& location, std::string_view key) const;
  // Puts a line before line `at`, keeping `sectionLines_` current.
  void insertLine(std::size_t at, std::string text);
  void indexIfSection(std::size_t line);

  std::vector<Line> lines_;
  // The lines that start a section, in order: a look-up visits only these to find its section.
  std::vector<std::size_t> sectionLines_;
  std::string lineEnd_ = "\r\n";
};

// The largest settings file read. The program's own files hold a few hundred bytes and a user's
// notes may add some pages; a file beyond a megabyte is some other file, and a limit keeps one
// larger than the memory from being read at all.
inline constexpr std::uintmax_t kMaxIniFileBytes = std::uintmax_t{1} << 20;

// Reading a file: the document, or why it could not be read. A missing file is not an error.
struct IniLoadResult {
  IniFile ini;
  bool exists = false;
  std::string error;
  // The file is no settings file at all (binary data, or far too large); `error` says so.
  bool damaged = false;
};
IniLoadResult LoadIniFile(const std::filesystem::path& path);
// The same for bytes already read from `path`, with the same size limit.
IniLoadResult IniFromBytes(std::string&& bytes, const std::filesystem::path& path);

// How a saved file is encoded: UTF-8 keeps every character; Windows-1252 is what the Windows
// tool reads, for files the user carries between the two.
enum class IniEncoding { Utf8, Windows1252 };

// The bytes of the file that holds `ini`.
std::string IniFileBytes(const IniFile& ini, IniEncoding encoding);

// Replaces the file as a whole; on failure the previous file is untouched and the reason is
// returned.
std::optional<std::string> SaveIniFile(const std::filesystem::path& path, const IniFile& ini,
                                       IniEncoding encoding = IniEncoding::Utf8);

}  // namespace q6
