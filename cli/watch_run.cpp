/*
 * Streams live values until a line count or a time limit is reached or a stop arrives. online
 * prints the CSV header unless JSON is asked for, and it notes the reply counter. Each tick then
 * writes a line only when that counter has moved on, so every line stands for new replies rather
 * than for a tick.
 */
#include <chrono>

#include "cli/command_runs.h"
#include "cli/csv.h"
#include "cli/watch_columns.h"

namespace q6::cli {
namespace {

class WatchRun final : public CommandRun {
 public:
  void online(Session& session) override {
    const Invocation& invocation = session.invocation();
    // A duration of zero or less sets no time limit, and end_ stays empty.
    if (invocation.durationSeconds > 0)
      end_ = std::chrono::steady_clock::now() + std::chrono::seconds(invocation.durationSeconds);
    if (!invocation.json) session.out() << CsvLine(WatchHeader()) << std::flush;
    // Taking the counter here keeps replies stored before the run from producing a line.
    seen_ = session.form().RamRepliesStored;
  }
  void afterTick(Session& session) override {
    const TForm1& window = session.form();
    if (window.RamRepliesStored != seen_) {
      seen_ = window.RamRepliesStored;
      writeLine(session);
      ++lines_;
    }
    const int count = session.invocation().count;
    // A count of zero or less is no limit; with neither limit set, only a stop ends the run.
    if ((count > 0 && lines_ >= count) || (end_ && std::chrono::steady_clock::now() >= *end_))
      session.finish(ExitCode::Done);
  }
  // Watching runs until it is stopped: a stop signal is its normal end.
  void interrupted(Session& session) override { session.finish(ExitCode::Done); }
  bool streams() const override { return true; }

 private:
  static void writeLine(Session& session) {
    const JsonObject values = WatchValues(session.form(), session.clock().now());
    if (session.invocation().json) {
      session.out() << ToJson(values) << '\n' << std::flush;
      return;
    }
    std::vector<std::string> fields;
    for (const auto& [key, value] : values.members()) fields.push_back(PlainText(value));
    session.out() << CsvLine(fields) << std::flush;
  }

  std::uint32_t seen_ = 0;
  int lines_ = 0;
  std::optional<std::chrono::steady_clock::time_point> end_;
};

}  // namespace

std::unique_ptr<CommandRun> MakeWatchRun() { return std::make_unique<WatchRun>(); }

}  // namespace q6::cli
