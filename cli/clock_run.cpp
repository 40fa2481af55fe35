#include "cli/command_runs.h"
#include "cli/messages.h"
#include "cli/watch_columns.h"

namespace q6::cli {
namespace {

class SetClockRun final : public CommandRun {
 public:
  void online(Session& session) override {
    shownBefore_ = session.messageCount();
    session.form().pcClock.clk_bt.click();
    setting_ = true;
  }
  void afterTick(Session& session) override {
    const TForm1& window = session.form();
    if (setting_ && !window.TimeWriteRequest) {
      setting_ = false;
      // The window refuses a PC clock it cannot send, with a message.
      if (session.messageCount() > shownBefore_) {
        session.finish(ExitCode::Failed);
        return;
      }
      repliesBefore_ = window.RamRepliesStored;
      return;
    }
    // The first poll after the write shows the clock the dimmer took over.
    if (!repliesBefore_ || window.RamRepliesStored == *repliesBefore_) return;
    const std::string clock = DimmerClockText(window);
    session.report().add("dimmer_clock", clock);
    session.say(kRowClockSet, clock);
    session.finish(ExitCode::Done);
  }

 private:
  bool setting_ = false;
  std::size_t shownBefore_ = 0;
  std::optional<std::uint32_t> repliesBefore_;
};

}  // namespace

std::unique_ptr<CommandRun> MakeSetClockRun() { return std::make_unique<SetClockRun>(); }

}  // namespace q6::cli
