/*
 * Hooks PollWatch into the program's poll timer so that each tick is classified after it has run,
 * and prints the line's rows of the benchmark table. A tick that began with a data error is sorted
 * by whether LineWatch saw a timeout in that transfer. Its messages are then dropped and
 * communication is switched on again from the event loop. Any other tick that left state 4 with
 * SioState at 1 counts as a poll, and its RAM block's sum is checked.
 */
#include "bench/support/poll_watch.h"

#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "bench/support/figure.h"
#include "core/device/memory_image.h"
#include "core/link/records.h"

namespace q6::bench {

PollWatch::PollWatch(ProgramUnderBench& program) : program_(program) {
  program.observeTicks([this](const ProgramUnderBench::Tick& tick) { onTick(tick); });
}

void PollWatch::onTick(const ProgramUnderBench::Tick& tick) {
  TForm1& form = program_.form();
  const int logOnErrors = form.link.LogOnErrors;
  // LogOnErrors is a running total, so only its growth is added: seen 2, now 5 adds 3. A value
  // that drops back adds nothing and becomes the new baseline.
  if (logOnErrors > logOnErrorsSeen_) failedLogOns_ += logOnErrors - logOnErrorsSeen_;
  logOnErrorsSeen_ = logOnErrors;
  if (tick.dataErrorBefore) {
    const bool late = program_.line().transferHadTimeout();
    (late ? lateDataErrors_ : programFaults_) += 1;
    std::fprintf(stderr, "data error in state %d: %s\n", tick.stateBefore,
                 late ? "an answer came after its read had given up"
                      : "a wrong byte with no timeout before it");
    // The message it showed is the data error's, counted here.
    program_.forgetMessages();
    // A zero-delay timer runs the switch-on once control is back in the event loop, not inside the
    // timer handler that is still running.
    QTimer::singleShot(0, [this] { program_.switchOnAgain(); });
    return;
  }
  if (tick.stateBefore != 4 || form.SioState != 1) return;
  polls_.push_back(std::chrono::steady_clock::now());
  if (!RamBlockSumValid(form.link.RxBuffer, kRamImageWords)) ++badBlocks_;
}

void PrintLineFigures(const std::string& label, const LineRecord& line, int readTimeoutMs) {
  const auto& trips = line.roundTripsUs;
  // Bytes are the timely and the late answers together; reads that timed out with no answer are
  // not counted.
  const double bytes = static_cast<double>(trips.size() + line.lateAnswersMs.size());
  const double longestMs =
      trips.empty() ? 0.0 : *std::max_element(trips.begin(), trips.end()) / 1000.0;
  char figure[256];
  std::snprintf(figure, sizeof figure,
                "%s: byte round trip (median %.0f us, 99.9th percentile %.0f us, of %.0f bytes), "
                "the longest",
                label.c_str(), static_cast<double>(Percentile(trips, 0.5)),
                static_cast<double>(Percentile(trips, 0.999)), bytes);
  // A read of one byte gives up after the line's timeout and 1 ms.
  PrintFigure(figure, longestMs, readTimeoutMs + 1.0, "ms");

  const auto& lateness = line.lateAnswersMs;
  const double latest =
      lateness.empty() ? 0.0 : *std::max_element(lateness.begin(), lateness.end());
  std::snprintf(figure, sizeof figure,
                "%s: answers after their read had given up (%ld reads ran out), the latest %.0f ms",
                label.c_str(), line.timeouts, latest);
  PrintFigure(figure, static_cast<double>(lateness.size()), 0, "", 0);

  // A byte counts as over if its round trip passed 31000 us or if it was answered late at all. For
  // example, 3 slow trips and 2 late answers out of 200000 bytes print 2.5 per 10^5.
  const auto over =
      std::count_if(trips.begin(), trips.end(), [](float us) { return us > 31000.0F; }) +
      static_cast<std::ptrdiff_t>(lateness.size());
  std::snprintf(figure, sizeof figure,
                "%s: bytes answered after 31 ms, late on a line of the dimmer's 30 ms (%ld), per "
                "10^5 bytes",
                label.c_str(), static_cast<long>(over));
  PrintRecord(figure, bytes > 0 ? 1e5 * static_cast<double>(over) / bytes : 0, "", 2);
}

}  // namespace q6::bench
