/*
 * Checks ParseCommandLine without running a command: which command, file, kind and options end up
 * in the invocation, how a settings file's kind is chosen, which command lines are refused, and
 * what the help texts mention. A parse yields an invocation, an error or help text. A refused line
 * leaves the invocation and the help empty and gives an error, and a help request leaves the
 * invocation empty.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q6::cli {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, ReadsEachCommandWithItsOptions) {
  // Options may come as "--name value" or "--name=value", in any order after the file.
  const auto write = ParseCommandLine({"write-settings", "Typ7.PRD", "--port", "COM3", "--lang",
                                       "franz", "--password=Ulmen7361", "--dry-run", "--json"});
  ASSERT_TRUE(write.invocation) << write.error;
  EXPECT_EQ(write.invocation->command, Command::WriteSettings);
  EXPECT_EQ(write.invocation->file, "Typ7.PRD");
  // The uppercase ".PRD" is still taken as a product file.
  EXPECT_EQ(write.invocation->kind, SettingsFile::Product) << "by the extension, in any case";
  EXPECT_EQ(write.invocation->port, "COM3");
  EXPECT_EQ(write.invocation->language, "franz");
  EXPECT_EQ(write.invocation->password, "Ulmen7361");
  EXPECT_TRUE(write.invocation->dryRun);
  EXPECT_TRUE(write.invocation->json);

  const auto errors = ParseCommandLine({"read-errors", "--format", "xls", "--output", "f.xls",
                                        "--overwrite", "--port", "/dev/ttyUSB0"});
  ASSERT_TRUE(errors.invocation) << errors.error;
  EXPECT_EQ(errors.invocation->format, ErrorListFormat::Xls);
  EXPECT_EQ(errors.invocation->output, "f.xls");
  EXPECT_TRUE(errors.invocation->overwrite);
  EXPECT_EQ(errors.invocation->port, "/dev/ttyUSB0");

  const auto watch = ParseCommandLine({"watch", "--duration", "60", "--count", "5"});
  ASSERT_TRUE(watch.invocation) << watch.error;
  EXPECT_EQ(watch.invocation->durationSeconds, 60);
  EXPECT_EQ(watch.invocation->count, 5);

  // Without --port, --lang or --password the invocation leaves them empty or unset, for the
  // window's own choices to apply.
  const auto plain = ParseCommandLine({"identify"});
  ASSERT_TRUE(plain.invocation);
  EXPECT_TRUE(plain.invocation->port.empty()) << "the window's port";
  EXPECT_TRUE(plain.invocation->language.empty()) << "the window's language";
  EXPECT_FALSE(plain.invocation->password);
}

TEST(CommandLine, TellsTheKindOfASettingsFileByItsExtensionOrByKind) {
  struct Case {
    Args args;
    SettingsFile kind;
  };
  // .ini is a profile, .cfg and .gdt a device file, .prd a product file; --kind overrides the
  // extension, and a name without one needs --kind.
  for (const Case& c :
       {Case{{"read-settings", "a.ini"}, SettingsFile::Profile},
        Case{{"read-settings", "a.cfg"}, SettingsFile::Device},
        Case{{"read-settings", "Anlage.gdt"}, SettingsFile::Device},
        Case{{"write-settings", "a.prd"}, SettingsFile::Product},
        Case{{"read-settings", "a", "--kind", "device"}, SettingsFile::Device},
        Case{{"write-settings", "a.ini", "--kind", "product"}, SettingsFile::Product}}) {
    const auto parsed = ParseCommandLine(c.args);
    ASSERT_TRUE(parsed.invocation) << c.args[1] << ": " << parsed.error;
    EXPECT_EQ(parsed.invocation->kind, c.kind) << c.args[1];
  }
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  // Refused lines include: no command, an unknown command, option or language, a missing or empty
  // value, an extra argument, an option the command does not take, a value on a plain flag, a
  // missing file or unknown extension, xls without --output, csv with --json, a count of 0, and a
  // fractional or negative duration.
  for (const Args& args :
       {Args{}, Args{"reboot"}, Args{"identify", "--baud", "9600"},
        Args{"identify", "--lang", "deutsch"}, Args{"identify", "--port"},
        Args{"identify", "--port", ""}, Args{"identify", "extra"}, Args{"identify", "--dry-run"},
        Args{"identify", "--json=yes"}, Args{"read-settings"}, Args{"read-settings", "a.txt"},
        Args{"write-settings", "a.ini", "b.ini"}, Args{"write-settings", "a.ini", "--kind", "ini"},
        Args{"read-errors", "--format", "xls"}, Args{"read-errors", "--format", "pdf"},
        Args{"read-errors", "--format", "csv", "--json"}, Args{"watch", "--count", "0"},
        Args{"watch", "--duration", "1.5"}, Args{"watch", "--duration", "-1"}}) {
    const auto parsed = ParseCommandLine(args);
    EXPECT_FALSE(parsed.invocation) << (args.empty() ? "" : args[0]);
    EXPECT_FALSE(parsed.error.empty());
    EXPECT_TRUE(parsed.help.empty());
  }
}

TEST(CommandLine, HelpTellsEveryCommandAndEachCommandsOptions) {
  const auto general = ParseCommandLine({"--help"});
  EXPECT_FALSE(general.invocation);
  // The general help names every command, the shared options and the exit statuses, 130 among
  // them.
  for (const char* word :
       {"identify", "read-settings", "write-settings", "read-errors", "clear-errors", "set-clock",
        "watch", "--port", "--lang", "--password", "--json", "Exit status", "130"})
    EXPECT_NE(general.help.find(word), std::string::npos) << word;

  struct Case {
    const char* command;
    std::vector<const char*> words;
  };
  for (const Case& c : {Case{"identify", {"Usage: quendaris6-cli identify [OPTIONS]"}},
                        Case{"read-settings", {"FILE", "--kind", ".cfg", ".prd", "level 2"}},
                        Case{"write-settings", {"--dry-run", "366-byte", "--kind"}},
                        Case{"read-errors", {"--format", "--output", "--overwrite"}},
                        Case{"clear-errors", {"level 2"}}, Case{"set-clock", {"standard time"}},
                        Case{"watch", {"--duration", "--count", "SIGINT"}}}) {
    // A command's help is given even after another option, and each one also lists --port.
    const auto parsed = ParseCommandLine({c.command, "--port", "COM1", "--help"});
    EXPECT_FALSE(parsed.invocation) << c.command;
    for (const char* word : c.words)
      EXPECT_NE(parsed.help.find(word), std::string::npos) << c.command << ": " << word;
    EXPECT_NE(parsed.help.find("--port"), std::string::npos) << c.command;
  }
}

}  // namespace
}  // namespace q6::cli
