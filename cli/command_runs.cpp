/*
 * Builds the command object that a Session drives. MakeCommandRun looks up the invocation's
 * command in a table of makers, and each maker returns a new CommandRun. The identify command is
 * defined here: once the dimmer is online, it copies the window's device information into the
 * report and ends the session at once.
 */
#include "cli/command_runs.h"

#include <algorithm>

#include "core/info/infofenst.h"

namespace q6::cli {
namespace {

class IdentifyRun final : public CommandRun {
 public:
  void online(Session& session) override {
    const TGeraeteInfo& info = session.form().Info;
    session.report()
        .add("product", info.SoftwarePName)
        .add("model", info.HardwareName)
        .add("device_number", FormatDeviceNumber(info.GeraeteNr))
        .add("hardware_version", info.HardwareInfo)
        .add("protocol_version", info.uCProtokollVersion)
        .add("product_date", info.SoftwarePDate);
    // Finishing inside online means the session never hands a tick to this command.
    session.finish(ExitCode::Done);
  }
};

}  // namespace

std::unique_ptr<CommandRun> MakeIdentifyRun() { return std::make_unique<IdentifyRun>(); }

std::unique_ptr<CommandRun> MakeCommandRun(const Invocation& invocation) {
  struct Maker {
    Command command;
    std::unique_ptr<CommandRun> (*make)();
  };
  static constexpr Maker kMakers[] = {{Command::Identify, MakeIdentifyRun},
                                      {Command::ReadSettings, MakeReadSettingsRun},
                                      {Command::WriteSettings, MakeWriteSettingsRun},
                                      {Command::ReadErrors, MakeReadErrorsRun},
                                      {Command::ClearErrors, MakeClearErrorsRun},
                                      {Command::SetClock, MakeSetClockRun},
                                      {Command::Watch, MakeWatchRun}};
  // Each of the seven commands has a row in the table, so the search always finds one; the
  // matching maker builds a fresh run.
  return std::ranges::find(kMakers, invocation.command, &Maker::command)->make();
}

}  // namespace q6::cli
