// Polls quendaris-dimmer, started as the README starts it, through the whole program for a number
// of minutes, on an idle machine or beside two busy processes per core that it starts and stops
// itself. Counts data errors, failed log-ons and answers that came after their read had given up,
// tells the line's lateness from the program's own faults, and sets the round trips the program
// saw beside a bare ping-pong on a pseudo-terminal under the same load. Exits with 1 when the link
// did not hold: a data error, a failed log-on, a program fault or polling that stopped.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "bench/hold/cpu_load.h"
#include "bench/hold/pty_ping_pong.h"
#include "bench/support/bench_home.h"
#include "bench/support/figure.h"
#include "bench/support/poll_watch.h"
#include "bench/support/program_under_bench.h"
#include "sim/options.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Arguments {
  double minutes = 10;
  bool load = false;
};

std::optional<Arguments> Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--load") {
      arguments.load = true;
    } else if (option == "--minutes" && i + 1 < argc) {
      arguments.minutes = std::atof(argv[++i]);
    } else {
      return std::nullopt;
    }
  }
  if (arguments.minutes <= 0) return std::nullopt;
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto arguments = Parse(argc, argv);
  if (!arguments) {
    std::fprintf(stderr, "usage: link_hold_bench [--minutes M] [--load]  (default 10, idle)\n");
    return 2;
  }
  // Before any thread exists: the busy processes are copies of this one.
  const int busy = 2 * static_cast<int>(std::thread::hardware_concurrency());
  std::unique_ptr<q6::bench::CpuLoad> load;
  if (arguments->load) load = std::make_unique<q6::bench::CpuLoad>(busy);
  const std::string label =
      arguments->load ? std::to_string(busy) + " busy processes" : std::string("idle");

  const q6::bench::BenchHome home;
  QApplication qapp(argc, argv);
  q6::bench::ProgramUnderBench program;
  q6::bench::PollWatch watch(program);
  if (!home.valid() || !program.goLive({})) {
    std::fprintf(stderr, "link_hold_bench: the program did not go live against the dimmer\n");
    return 1;
  }
  const auto start = Clock::now();
  q6::bench::ProgramUnderBench::serveFor(static_cast<int>(arguments->minutes * 60000));
  const double minutes = std::chrono::duration<double>(Clock::now() - start).count() / 60;
  const q6::bench::LineRecord line = program.line().record();
  const std::size_t polls = watch.polls().size();
  const bool polling = polls > 0 && program.form().sio_started;

  const int dataErrors = watch.lateDataErrors() + watch.programFaults();
  char figure[256];
  std::snprintf(figure, sizeof figure,
                "%s: data errors in %.1f min of polling, %zu polls (the line's lateness %d, "
                "program faults %d)",
                label.c_str(), minutes, polls, watch.lateDataErrors(), watch.programFaults());
  q6::bench::PrintFigure(figure, dataErrors, 0, "", 0);
  std::snprintf(figure, sizeof figure, "%s: failed log-ons", label.c_str());
  q6::bench::PrintFigure(figure, watch.failedLogOns(), 0, "", 0);
  q6::bench::PrintLineFigures(label + ", the program", line, q6::sim::kVirtualLineReadTimeout);

  // As many round trips as the program made, on the same kind of terminal, under the same load.
  q6::bench::LineRecord bare;
  bare.roundTripsUs = q6::bench::PtyPingPong(
      std::max<long>(100000, static_cast<long>(line.roundTripsUs.size())));
  q6::bench::PrintLineFigures(label + ", a bare ping-pong", bare, q6::sim::kVirtualLineReadTimeout);

  const bool held = dataErrors == 0 && watch.failedLogOns() == 0 && program.messages().empty();
  std::printf("check: %s %s: polls %zu, data errors %d (program faults %d), failed log-ons %d, "
              "messages %zu\n",
              held && polling ? "ok  " : "FAIL", label.c_str(), polls, dataErrors,
              watch.programFaults(), watch.failedLogOns(), program.messages().size());
  return held && polling ? 0 : 1;
}
