#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q6::cli {

enum class Command {
  Identify,
  ReadSettings,
  WriteSettings,
  ReadErrors,
  ClearErrors,
  SetClock,
  Watch
};

// The codes of the window's languages.
inline constexpr std::array<std::string_view, 5> kLanguageCodes = {"ger", "eng", "schw", "franz",
                                                                   "tuerk"};

// The word that names a command on the command line.
std::string_view CommandName(Command command);

// The window's three kinds of settings file.
enum class SettingsFile { Profile, Device, Product };

enum class ErrorListFormat { Text, Csv, Xls };

// What the command line asks for.
struct Invocation {
  Command command = Command::Identify;
  // Empty: the port the window uses.
  std::string port;
  // A language code of the window; empty: the window's language.
  std::string language;
  std::optional<std::string> password;
  bool json = false;
  // read-settings, write-settings
  std::string file;
  SettingsFile kind = SettingsFile::Profile;
  bool dryRun = false;
  // read-errors
  ErrorListFormat format = ErrorListFormat::Text;
  // Empty: standard output.
  std::string output;
  bool overwrite = false;
  // watch; 0 means no limit.
  int durationSeconds = 0;
  int count = 0;
};

struct ParsedCommandLine {
  std::optional<Invocation> invocation;
  // A help text asked for: shown instead of running anything.
  std::string help;
  // What is wrong with the command line.
  std::string error;
};

// The arguments after the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace q6::cli
