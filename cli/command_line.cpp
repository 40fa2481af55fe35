/*
 * Turns the arguments after the program name into an Invocation, or into help text, or into an
 * error. ParseCommandLine looks the command up in kCommands, then walks the remaining arguments:
 * at most one positional file, and options matched by name in kOptions. Each option stores its
 * value or switch into a Given through a member pointer. Completed then runs the checks that need
 * the whole line and copies the results into the Invocation. The general help lists its commands
 * from kCommands, so a row added there shows up in it.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <vector>

namespace q6::cli {
namespace {

constexpr std::string_view kProgram = "quendaris6-cli";

struct CommandSpec {
  Command command;
  std::string_view name;
  // The one argument besides the options; empty when the command takes none.
  std::string_view argument;
  std::string_view summary;
  std::string_view details;
};

// The order of these rows is the order of the general help's list.
constexpr std::array kCommands = {
    CommandSpec{Command::Identify, "identify", "",
                "the dimmer's product, model, device number and versions",
                "Logs on, identifies the hardware, reads the EEPROM and checks that the program\n"
                "works with the dimmer, as switching on in the window does; then shows what the\n"
                "window's status bar and information window show of the dimmer.\n"},
    CommandSpec{Command::ReadSettings, "read-settings", "FILE",
                "save the dimmer's settings in a settings file",
                "Reads the dimmer and saves its settings as the window's menu commands do: a\n"
                "dimming profile (.ini), device settings (.cfg, .gdt) or product data (.prd),\n"
                "by the file's extension or --kind. A name without an extension gets the\n"
                "kind's own. Device settings need access level 1, product data level 2.\n"
                "\n"
                "  --kind KIND         profile, device or product\n"},
    CommandSpec{Command::WriteSettings, "write-settings", "FILE",
                "write a settings file to the dimmer and verify it",
                "Reads the dimmer, loads FILE into the settings as the window's menu command\n"
                "does, validates them as the window does (a file the window would not write\n"
                "is refused, with its reason), writes the window's 366-byte batch and reads\n"
                "the dimmer back: every written word must read back as written. The kind of\n"
                "file as for read-settings; the same access levels. A stop signal while the\n"
                "batch is on the line takes effect once it is out.\n"
                "\n"
                "  --kind KIND         profile, device or product\n"
                "  --dry-run           only tell which words would change, word by word\n"},
    CommandSpec{Command::ReadErrors, "read-errors", "", "the error memory, newest first",
                "Reads the dimmer's error memory: the entries that hold a fault, newest first,\n"
                "numbered as the window's table.\n"
                "\n"
                "  --format FORMAT     text (default), csv, or xls: the window's spreadsheet\n"
                "  --output FILE       write there instead of the standard output (xls needs\n"
                "                      it)\n"
                "  --overwrite         replace an existing output file\n"},
    CommandSpec{Command::ClearErrors, "clear-errors", "", "clear the error memory",
                "Clears the dimmer's error memory, as the window's \"Fehlerspeicher löschen\";\n"
                "needs access level 2.\n"},
    CommandSpec{Command::SetClock, "set-clock", "", "set the dimmer's clock from the PC clock",
                "Sets the dimmer's clock from the PC clock in standard time, as the window's\n"
                "\"Uhrzeit synchr.\", and shows the dimmer's clock read afterwards.\n"},
    CommandSpec{Command::Watch, "watch", "", "the live values at each poll",
                "Polls the dimmer as the window does and writes the live values of each poll\n"
                "as one CSV line (after a header line), or as one JSON object a line with\n"
                "--json. Numbers use a decimal point. Ends after --duration or --count, or on\n"
                "SIGINT (Ctrl+C) or SIGTERM, with exit status 0.\n"
                "\n"
                "  --duration SECONDS  stop after this many seconds\n"
                "  --count N           stop after N polls\n"},
};

constexpr std::string_view kCommonOptions =
    "Options of every command:\n"
    "  --port PORT         COMn, mapped through ports/COMn in the settings folder as in the\n"
    "                      window, a device path, or tcp://HOST:PORT (default: the window's\n"
    "                      port)\n"
    "  --lang LANG         language of the messages: ger, eng, schw, franz or tuerk (default:\n"
    "                      the window's)\n"
    "  --password TEXT     a password of the window's password request, for what needs an\n"
    "                      access level\n"
    "  --json              the result as one JSON object on the standard output\n"
    "  --help              this text\n";

constexpr std::string_view kExitStatus =
    "Exit status: 0 done; 1 failed (a file not written, the PC clock before 2000); 2 bad\n"
    "input (command line, file, password, or a file the window would not write); 3 link\n"
    "error (the port, a dimmer that does not answer, a broken line); 4 refused dimmer (not\n"
    "supported or not compatible); 5 written but not verified; 130 interrupted.\n";

// from_chars must consume the whole text: "12" gives 12, while "12s", "", "+3", "0" and a value
// too large for int give nullopt.
std::optional<int> PositiveNumber(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || number < 1) return std::nullopt;
  return number;
}

// The kind a file's extension tells, as the window's file dialogs filter them.
std::optional<SettingsFile> KindOfFile(const std::string& file) {
  // extension() keeps the dot and only the last suffix, so "a.b.CFG" becomes ".cfg" after
  // lowering, a Device file; a name with no dot has an empty extension and gives nullopt.
  std::string extension = std::filesystem::path(file).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".ini") return SettingsFile::Profile;
  if (extension == ".cfg" || extension == ".gdt") return SettingsFile::Device;
  if (extension == ".prd") return SettingsFile::Product;
  return std::nullopt;
}

// What the options give, as written, before the checks that need the whole command line.
struct Given {
  // An empty string here does not say whether the option was absent; Completed tells that from the
  // names in `seen`.
  std::string port;
  std::string language;
  std::string password;
  std::string kind;
  std::string format;
  std::string output;
  std::string duration;
  std::string count;
  bool json = false;
  bool dryRun = false;
  bool overwrite = false;
};

struct OptionSpec {
  std::string_view name;
  // The commands that take the option; none listed: every command. A vector, not an
  // initializer list, whose array would end with the full-expression that builds the table.
  std::vector<Command> commands;
  // Where the option goes: a value, or a switch.
  std::string Given::*value;
  // In each row of kOptions exactly one of value and flag is set; the parser tests flag first and
  // otherwise writes through value.
  bool Given::*flag;
};

using enum Command;
// Names are matched whole, before any '='. A repeated option overwrites the earlier value and is
// pushed onto `seen` again.
const std::array kOptions = {
    OptionSpec{"--port", {}, &Given::port, nullptr},
    OptionSpec{"--lang", {}, &Given::language, nullptr},
    OptionSpec{"--password", {}, &Given::password, nullptr},
    OptionSpec{"--json", {}, nullptr, &Given::json},
    OptionSpec{"--kind", {ReadSettings, WriteSettings}, &Given::kind, nullptr},
    OptionSpec{"--dry-run", {WriteSettings}, nullptr, &Given::dryRun},
    OptionSpec{"--format", {ReadErrors}, &Given::format, nullptr},
    OptionSpec{"--output", {ReadErrors}, &Given::output, nullptr},
    OptionSpec{"--overwrite", {ReadErrors}, nullptr, &Given::overwrite},
    OptionSpec{"--duration", {Watch}, &Given::duration, nullptr},
    OptionSpec{"--count", {Watch}, &Given::count, nullptr},
};

// The position of `value` among `names`.
std::optional<std::size_t> Choice(std::string_view value,
                                  std::initializer_list<std::string_view> names) {
  // Completed casts this index straight to SettingsFile or ErrorListFormat, so the order of the
  // names there decides which enumerator each word stands for.
  const auto found = std::ranges::find(names, value);
  if (found == names.end()) return std::nullopt;
  return static_cast<std::size_t>(found - names.begin());
}

std::string Usage(const CommandSpec& spec) {
  // For example "Usage: quendaris6-cli read-settings FILE [OPTIONS]".
  std::string usage = "Usage: " + std::string(kProgram) + ' ' + std::string(spec.name);
  if (!spec.argument.empty()) usage += ' ' + std::string(spec.argument);
  return usage + " [OPTIONS]\n";
}

std::string GeneralHelp() {
  std::string help = "Usage: " + std::string(kProgram) +
                     " COMMAND [OPTIONS]\n"
                     "\n"
                     "Works with one Quendaris 6.x dimmer as the quendaris6 window does: logs on,\n"
                     "identifies and reads the dimmer, carries out the command and closes the\n"
                     "connection. Data goes to the standard output, messages to the standard\n"
                     "error, progress bars too when it is a terminal.\n"
                     "\n"
                     "Commands:\n";
  for (const CommandSpec& spec : kCommands) {
    std::string name = "  " + std::string(spec.name);
    if (!spec.argument.empty()) name += ' ' + std::string(spec.argument);
    // Pads each entry to 24 columns so the summaries line up: "  read-settings FILE" (20
    // characters) grows to 24, while a 23-character entry gets two spaces and becomes 25.
    name.resize(std::max<std::size_t>(name.size() + 2, 24), ' ');
    help += name + std::string(spec.summary) + '\n';
  }
  return help + '\n' + std::string(kCommonOptions) + '\n' + std::string(kExitStatus) + "\n" +
         std::string(kProgram) + " COMMAND --help tells more about one command.\n";
}

std::string CommandHelp(const CommandSpec& spec) {
  return Usage(spec) + '\n' + std::string(spec.details) + '\n' + std::string(kCommonOptions) +
         '\n' + std::string(kExitStatus);
}

// An error result carries no Invocation and no help, only the error text.
ParsedCommandLine Wrong(std::string error) { return {std::nullopt, {}, std::move(error)}; }

bool Takes(const OptionSpec& option, Command command) {
  // An empty command list means every command takes the option.
  return option.commands.size() == 0 ||
         std::ranges::find(option.commands, command) != option.commands.end();
}

// The checks that need the whole command line; what is wrong, if anything.
std::string Completed(const CommandSpec& spec, const Given& given,
                      const std::vector<std::string_view>& seen, Invocation& in) {
  // Presence is what tells "--port=" (given, empty) apart from no --port at all.
  const auto wasGiven = [&seen](std::string_view name) {
    return std::ranges::find(seen, name) != seen.end();
  };
  if (!spec.argument.empty() && in.file.empty())
    return std::string(spec.name) + " needs a " + std::string(spec.argument);
  if (wasGiven("--port") && given.port.empty()) return "--port needs a port";
  if (wasGiven("--output") && given.output.empty()) return "--output needs a file name";
  in.port = given.port;
  in.output = given.output;
  in.json = given.json;
  in.dryRun = given.dryRun;
  in.overwrite = given.overwrite;
  // The password is copied only when given, so an Invocation otherwise keeps its own default; the
  // language, by contrast, is copied even when empty.
  if (wasGiven("--password")) in.password = given.password;
  if (wasGiven("--lang") &&
      std::ranges::find(kLanguageCodes, given.language) == kLanguageCodes.end())
    return "--lang takes ger, eng, schw, franz or tuerk, not " + given.language;
  in.language = given.language;
  if (wasGiven("--kind")) {
    const auto kind = Choice(given.kind, {"profile", "device", "product"});
    if (!kind) return "--kind takes profile, device or product, not " + given.kind;
    in.kind = static_cast<SettingsFile>(*kind);
  } else if (in.command == ReadSettings || in.command == WriteSettings) {
    const auto kind = KindOfFile(in.file);
    if (!kind) return "cannot tell the kind of " + in.file + " by its extension; give --kind";
    in.kind = *kind;
  }
  if (wasGiven("--format")) {
    const auto format = Choice(given.format, {"text", "csv", "xls"});
    if (!format) return "--format takes text, csv or xls, not " + given.format;
    in.format = static_cast<ErrorListFormat>(*format);
  }
  // This runs with or without --format, on whatever format the Invocation holds by then.
  if (in.format == ErrorListFormat::Xls && in.output.empty()) return "--format xls needs --output";
  if (in.json && in.format == ErrorListFormat::Csv && in.output.empty())
    return "--json takes the standard output; give the CSV an --output";
  // Each row ties an option's text to the Invocation field its number goes into; a missing option
  // leaves that field untouched.
  for (const auto& [name, text, number] :
       {std::tuple{"--duration", &given.duration, &in.durationSeconds},
        std::tuple{"--count", &given.count, &in.count}}) {
    if (!wasGiven(name)) continue;
    const auto value = PositiveNumber(*text);
    if (!value) return std::string(name) + " takes a whole number from 1, not " + *text;
    *number = *value;
  }
  return {};
}

}  // namespace

std::string_view CommandName(Command command) {
  // Every Command passed in must have a row in kCommands; otherwise find returns end(), which is
  // dereferenced here.
  return std::ranges::find(kCommands, command, &CommandSpec::command)->name;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) return Wrong("no command given");
  // Help is recognised here only as the first argument. After a command, a --help met in the loop
  // before any error returns that command's help instead.
  if (args[0] == "--help" || args[0] == "-h") return {std::nullopt, GeneralHelp(), {}};
  const auto spec = std::ranges::find(kCommands, args[0], &CommandSpec::name);
  if (spec == kCommands.end()) return Wrong("unknown command " + args[0]);
  Invocation in;
  in.command = spec->command;
  Given given;
  std::vector<std::string_view> seen;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") return {std::nullopt, CommandHelp(*spec), {}};
    // Every argument not starting with "--" is the positional one, including "-x" or a lone "-"; a
    // second one is refused, as is any one for a command that takes none.
    if (!arg.starts_with("--")) {
      if (spec->argument.empty() || !in.file.empty())
        return Wrong(std::string(spec->name) + " takes no argument " + arg);
      in.file = arg;
      continue;
    }
    // "--kind=device" splits into "--kind" and "device"; only the first '=' splits, so the value
    // may contain more.
    const auto equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const auto option = std::ranges::find(kOptions, name, &OptionSpec::name);
    if (option == kOptions.end()) return Wrong("unknown option " + name);
    if (!Takes(*option, in.command))
      return Wrong(std::string(spec->name) + " does not take " + name);
    seen.push_back(option->name);
    if (option->flag) {
      if (equals != std::string::npos) return Wrong(name + " takes no value");
      given.*option->flag = true;
    } else if (equals != std::string::npos) {
      given.*option->value = arg.substr(equals + 1);
    } else {
      // A value option as the last argument fails. Otherwise the next argument is taken even if it
      // starts with "--": "--output --json" writes to a file named "--json".
      if (i + 1 == args.size()) return Wrong(name + " needs a value");
      given.*option->value = args[++i];
    }
  }
  // Errors in the loop return at once, so Completed only sees a line whose options are all known
  // and taken by the command.
  if (std::string error = Completed(*spec, given, seen, in); !error.empty()) return Wrong(error);
  return {in, {}, {}};
}

}  // namespace q6::cli
