/*
 * Declares the factory that turns a parsed invocation into its command run, and one maker per
 * command, each returning a new run that the caller owns.
 */
#pragma once

#include <memory>

#include "cli/command_line.h"
#include "cli/session.h"

namespace q6::cli {

std::unique_ptr<CommandRun> MakeCommandRun(const Invocation& invocation);

std::unique_ptr<CommandRun> MakeIdentifyRun();
std::unique_ptr<CommandRun> MakeReadSettingsRun();
std::unique_ptr<CommandRun> MakeWriteSettingsRun();
std::unique_ptr<CommandRun> MakeReadErrorsRun();
std::unique_ptr<CommandRun> MakeClearErrorsRun();
std::unique_ptr<CommandRun> MakeSetClockRun();
std::unique_ptr<CommandRun> MakeWatchRun();

}  // namespace q6::cli
