// Polls quendaris-dimmer at 38400 baud for a number of minutes with the program's windows and
// serial adapter, as a technician leaves the live view open: the poll cycle against the shortest
// the state machine allows, the processor share, the resident memory and its growth over the
// last half, and the line's round trips and late answers. Then switches communication off and on
// a number of times, as a technician does between dimmers, and measures the resident memory's
// growth over those switches. Exits with 1 on a functional fault (polls stop, a program fault, a
// message, a switch-on that does not get live again), on late answers above their rate or on
// memory growth over its limits; the timing figures are only printed.

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/bench_home.h"
#include "bench/support/figure.h"
#include "bench/support/poll_watch.h"
#include "bench/support/process_usage.h"
#include "bench/support/program_under_bench.h"
#include "sim/options.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The cycle log-on -> RAM block request -> RAM block answer -> log-on runs its four states on
// ticks of the 100 ms timer, each restarting the timer as it ends, and every exchange is a
// byte-for-byte echo: 10 bytes for the log-on and 170 for the block, each way, 10 bits a byte at
// 38400 baud. The design's minimum is taken as the four ticks plus those two wire times. (A
// transfer that ends within its tick hides inside it, so a line fast enough could come close to
// 400 ms; one that outlasts its tick makes that tick a skipped one, a whole 100 ms more.)
constexpr double WireMs(int bytesEachWay) { return bytesEachWay * 2 * 10 * 1000.0 / 38400; }
constexpr double kMinimumCycleMs = 4 * 100.0 + WireMs(10) + WireMs(170);
constexpr double kCycleLimit = 1.05;
constexpr double kCpuLimitPercent = 2.0;
constexpr double kResidentLimitMb = 80.0;
constexpr double kGrowthLimitMb = 1.0;
// Each switch-on reads the EEPROM image and recolours the views; nothing of that may stay behind.
constexpr int kSwitchCycles = 30;
constexpr double kSwitchGrowthLimitMb = 1.0;
// Off for a moment, as a person clicks twice; back live within a generous bound.
constexpr int kSwitchedOffMs = 200;
constexpr int kBackLiveLimitMs = 30000;
// Longer than any cycle on a loaded machine: polls that stop for this long have stopped.
constexpr double kLongestPollGapS = 5.0;
constexpr double kMb = 1024.0 * 1024.0;

// Answers after their read had given up, per 10^5 bytes, that the soak tolerates: the simulated
// line's 200 ms wait was never outrun in 20 minutes of polling, idle or beside two busy processes
// per core; one such answer in a two-minute soak would be a stall ten times the longest measured.
constexpr double kLateAnswersPer1e5Limit = 1.0;

double ParseMinutes(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--minutes") return std::atof(argv[i + 1]);
  return 10.0;
}

std::string MinutesText(double minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%g min", minutes);
  return text;
}

double LongestGapS(const std::vector<Clock::time_point>& times, Clock::time_point start,
                   Clock::time_point end) {
  double longest = 0;
  Clock::time_point previous = start;
  for (const auto& t : times) {
    longest = std::max(longest, Seconds(t - previous).count());
    previous = t;
  }
  return std::max(longest, Seconds(end - previous).count());
}

// Switches communication off and on `times` times, each time until the EEPROM image and a RAM
// block read after it are in; false when a switch-on does not get there.
bool SwitchOffAndOn(q6::bench::ProgramUnderBench& program, const q6::bench::PollWatch& watch,
                    int times) {
  q6::TForm1& form = program.form();
  for (int i = 0; i < times; ++i) {
    if (form.sio_started) form.comm.BtComActivate.click();
    q6::bench::ProgramUnderBench::serveFor(kSwitchedOffMs);
    const std::size_t polls = watch.polls().size();
    form.comm.BtComActivate.click();
    if (!q6::bench::ProgramUnderBench::serveUntil(
            [&] { return form.EepSynchron && watch.polls().size() > polls; }, kBackLiveLimitMs))
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  const double minutes = ParseMinutes(argc, argv);
  if (minutes <= 0) {
    std::fprintf(stderr, "usage: poll_soak_bench [--minutes M]  (default 10)\n");
    return 2;
  }
  const q6::bench::BenchHome home;
  QApplication qapp(argc, argv);
  q6::bench::ProgramUnderBench program;
  const q6::bench::PollWatch watch(program);
  if (!home.valid() || !program.goLive()) {
    std::fprintf(stderr, "poll_soak_bench: the program did not go live against the dimmer\n");
    return 1;
  }

  const auto duration = std::chrono::duration_cast<Clock::duration>(Seconds(minutes * 60));
  const auto start = Clock::now();
  const double cpuStart = q6::bench::ProcessCpuSeconds();
  long residentAtHalf = 0;
  QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration / 2), &qapp,
                     [&] { residentAtHalf = q6::bench::ResidentBytes(); });
  q6::bench::ProgramUnderBench::serveFor(
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count()));
  const auto end = Clock::now();
  const double cpuSeconds = q6::bench::ProcessCpuSeconds() - cpuStart;
  const long residentAtEnd = q6::bench::ResidentBytes();
  const double wallSeconds = Seconds(end - start).count();

  const std::size_t count = watch.polls().size();
  const double cycleMs = count > 1 ? Seconds(watch.polls().back() - watch.polls().front()).count() *
                                         1e3 / static_cast<double>(count - 1)
                                   : 0;
  const double growthMb = static_cast<double>(residentAtEnd - residentAtHalf) / kMb;
  char cycleFigure[160];
  std::snprintf(cycleFigure, sizeof cycleFigure,
                "poll cycle, mean of %zu (minimum four 100 ms ticks and the wire, %.1f ms; x%.3f)",
                count > 1 ? count - 1 : 0, kMinimumCycleMs, cycleMs / kMinimumCycleMs);
  q6::bench::PrintFigure(cycleFigure, cycleMs, kMinimumCycleMs * kCycleLimit, "ms");
  q6::bench::PrintFigure("CPU share of one core while polling", 100.0 * cpuSeconds / wallSeconds,
                         kCpuLimitPercent, "%", 2);
  q6::bench::PrintFigure("resident memory after " + MinutesText(minutes) + " of polling",
                         static_cast<double>(residentAtEnd) / kMb, kResidentLimitMb, "MB");
  q6::bench::PrintFigure("resident memory growth over the last " + MinutesText(minutes / 2),
                         growthMb, kGrowthLimitMb, "MB", 3);

  const double longestGap = LongestGapS(watch.polls(), start, end);
  const bool stillOn = program.form().sio_started;
  const bool polling = count > 1 && longestGap <= kLongestPollGapS && stillOn;
  // A failed log-on is repeated at once and only the sixth in a connection is a data error; a
  // block with a bad sum is dropped and the next poll brings a fresh one. Both are told. A wrong
  // byte with no timeout before it is the program's fault; an answer after its read had given up
  // is the machine's stall, tolerated up to a rate.
  const q6::bench::LineRecord line = program.line().record();
  const double bytes = static_cast<double>(line.roundTripsUs.size() + line.lateAnswersMs.size());
  const double lateRate =
      bytes > 0 ? 1e5 * static_cast<double>(line.lateAnswersMs.size()) / bytes : 0;
  const bool punctual = lateRate <= kLateAnswersPer1e5Limit;
  const bool memoryHeld = growthMb <= kGrowthLimitMb;

  // The first switch after the polling makes what every later one reuses.
  bool switchedOnAgain = SwitchOffAndOn(program, watch, 1);
  const long residentBeforeSwitching = q6::bench::ResidentBytes();
  switchedOnAgain = switchedOnAgain && SwitchOffAndOn(program, watch, kSwitchCycles);
  const double switchGrowthMb =
      static_cast<double>(q6::bench::ResidentBytes() - residentBeforeSwitching) / kMb;
  q6::bench::PrintFigure(
      "resident memory growth over " + std::to_string(kSwitchCycles) + " switch-off/on cycles",
      switchGrowthMb, kSwitchGrowthLimitMb, "MB", 3);
  const bool switchMemoryHeld = switchGrowthMb <= kSwitchGrowthLimitMb;
  const bool clean = watch.programFaults() == 0 && program.messages().empty();

  q6::bench::PrintLineFigures("soak at 38400 baud", line, q6::sim::kVirtualLineReadTimeout);
  std::printf("check: %s polls completed %zu, longest gap %.2f s, still switched on %s\n",
              polling ? "ok  " : "FAIL", count, longestGap, stillOn ? "yes" : "no");
  std::printf(
      "check: %s program faults %d, messages %zu; blocks with a bad sum %d, failed log-ons %d, "
      "data errors from late answers %d\n",
      clean ? "ok  " : "FAIL", watch.programFaults(), program.messages().size(), watch.badBlocks(),
      watch.failedLogOns(), watch.lateDataErrors());
  std::string lateness;
  for (const float ms : line.lateAnswersMs) lateness += " " + std::to_string(static_cast<int>(ms));
  std::printf("check: %s late answers %zu in %.0f bytes, %.2f per 10^5 (limit %.0f)%s%s\n",
              punctual ? "ok  " : "FAIL", line.lateAnswersMs.size(), bytes, lateRate,
              kLateAnswersPer1e5Limit, lateness.empty() ? "" : ", ms late:", lateness.c_str());
  std::printf("check: %s memory growth %.3f MB (limit %.0f MB)\n", memoryHeld ? "ok  " : "FAIL",
              growthMb, kGrowthLimitMb);
  std::printf("check: %s switched off and on %d times, live again each time %s\n",
              switchedOnAgain ? "ok  " : "FAIL", kSwitchCycles + 1, switchedOnAgain ? "yes" : "no");
  std::printf("check: %s memory growth over %d switch-off/on cycles %.3f MB (limit %.0f MB)\n",
              switchMemoryHeld ? "ok  " : "FAIL", kSwitchCycles, switchGrowthMb,
              kSwitchGrowthLimitMb);
  return polling && clean && punctual && memoryHeld && switchedOnAgain && switchMemoryHeld ? 0 : 1;
}
