#pragma once

namespace q6::cli {

// How a run ended, as the exit status tells scripts.
enum class ExitCode : int {
  Done = 0,
  // Something the window reports by message went wrong: a file could not be written, the PC
  // clock cannot be sent.
  Failed = 1,
  // The command line, a file or a password was not usable, or the window would refuse the file.
  BadInput = 2,
  // The port could not be opened, the dimmer did not answer, or the line broke.
  LinkError = 3,
  // The dimmer answered but the program does not work with it.
  Refused = 4,
  // The settings were written, but the dimmer read back other values.
  VerifyFailed = 5,
  // A stop signal broke the command off.
  Interrupted = 130,
};

// The name of an outcome in the JSON report.
const char* OutcomeName(ExitCode code);

}  // namespace q6::cli
