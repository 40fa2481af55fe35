// The trend window's costs. First a data log of a million lines, as the logger writes it
// (Windows-1252, German dates), opened in the trend window: the time until it is shown, the peak
// of the resident memory it took and the longest stall of the event loop meanwhile, which a 1 ms
// timer measures as the gaps between its ticks. Then the program polling quendaris-dimmer at
// 38400 baud: the CPU share and the longest stall with the main window alone, with the trend
// window open, and with the trend window showing a day of polls.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/support/bench_home.h"
#include "bench/support/figure.h"
#include "bench/support/process_usage.h"
#include "bench/support/program_under_bench.h"
#include "core/device/ram_map.h"

namespace {

constexpr int kLogLines = 1'000'000;
constexpr double kOpenLimitS = 5.0;
constexpr double kOpenMemoryLimitMb = 64.0;
constexpr double kStallLimitMs = 50.0;
constexpr int kPhaseMs = 8000;
// What the trend window may add to the program's CPU share while it polls, in per cent of a core.
constexpr double kCpuShareLimit = 5.0;
// A day of polls at one per 100 ms, the fastest the poll timer ticks.
constexpr int kDayOfPolls = 24 * 60 * 60 * 10;

// The peak resident memory of this process so far, in bytes.
long PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kilobytes = 0;
  while (status >> key) {
    if (key == "VmHWM:") {
      status >> kilobytes;
      return kilobytes * 1024;
    }
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

// A log of `lines` samples of a lamp that runs at 230 V, with its header.
void WriteLog(const std::string& path, int lines) {
  std::ofstream log(path, std::ios::binary);
  std::string header = "Date\tTime\t";
  for (int i = 0; i < q6::kRamImageWords; ++i) header += q6::RamWordName(i) + "\t";
  log << header << "\r\n";
  for (int line = 0; line < lines; ++line) {
    const int second = line * 5;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d.12.2026\t%02d:%02d:%02d\t", 1 + second / 86400 % 28,
                  second / 3600 % 24, second / 60 % 60, second % 60);
    std::string text = stamp;
    for (int i = 0; i < q6::kRamImageWords; ++i)
      text += std::to_string(i == 1 ? 2290 + line % 21 : (i * 37 + line) % 4000) + "\t";
    log << text << "\r\n";
  }
}

// Gaps between the ticks of a 1 ms timer while it runs.
class StallProbe {
 public:
  StallProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      longestUs_ = std::max(longestUs_, since_.nsecsElapsed() / 1000);
      since_.restart();
    });
  }
  void start() {
    longestUs_ = 0;
    since_.start();
    timer_.start();
  }
  double stopMs() {
    timer_.stop();
    return static_cast<double>(longestUs_) / 1e3;
  }

 private:
  QTimer timer_;
  QElapsedTimer since_;
  qint64 longestUs_ = 0;
};

struct Phase {
  double cpuShare;
  double stallMs;
  std::uint32_t polls;
};

Phase MeasurePolling(q6::TForm1& form, StallProbe& probe) {
  const double cpuBefore = q6::bench::ProcessCpuSeconds();
  const std::uint32_t pollsBefore = form.RamRepliesStored;
  QElapsedTimer wall;
  wall.start();
  probe.start();
  q6::bench::ProgramUnderBench::serveFor(kPhaseMs);
  const double stall = probe.stopMs();
  const double share = 100.0 * (q6::bench::ProcessCpuSeconds() - cpuBefore) /
                       (static_cast<double>(wall.nsecsElapsed()) / 1e9);
  return {share, stall, form.RamRepliesStored - pollsBefore};
}

}  // namespace

int main(int argc, char* argv[]) {
  const q6::bench::BenchHome home;
  QApplication qapp(argc, argv);
  q6::bench::ProgramUnderBench program;
  q6::TTrendForm& trend = program.trendForm();
  StallProbe probe;

  const std::string log = (QDir::tempPath() + "/trend_bench_datalog.txt").toStdString();
  WriteLog(log, kLogLines);
  const long residentBefore = q6::bench::ResidentBytes();
  program.dialogs().openAnswer = log;
  trend.Open(QDir::tempPath().toStdString());
  QElapsedTimer opening;
  opening.start();
  probe.start();
  trend.BtDatalog.click();
  const bool opened = q6::bench::ProgramUnderBench::serveUntil(
      [&trend] { return trend.BtDatalog.enabled(); }, 120000);
  const double openS = static_cast<double>(opening.nsecsElapsed()) / 1e9;
  const double openStall = probe.stopMs();
  const double peakMb = static_cast<double>(PeakResidentBytes() - residentBefore) / 1048576.0;
  const std::size_t samples = trend.shownStore().size();
  std::remove(log.c_str());
  std::fprintf(stderr, "data log of %d lines: %zu samples in %.2f s\n", kLogLines, samples, openS);
  q6::bench::PrintFigure("trend: open a data log of 1 million lines", openS, kOpenLimitS, "s", 2);
  q6::bench::PrintFigure("trend: peak memory opening it", peakMb, kOpenMemoryLimitMb, "MB");
  q6::bench::PrintFigure("trend: longest event-loop stall opening it", openStall, kStallLimitMs,
                         "ms");
  trend.BtLiveClick();
  trend.setVisible(false);

  if (!program.goLive()) {
    std::fprintf(stderr, "trend_bench: the program did not go live against the dimmer\n");
    return 1;
  }
  q6::TForm1& form = program.form();
  const Phase alone = MeasurePolling(form, probe);
  trend.Open(QDir::tempPath().toStdString());
  const Phase open = MeasurePolling(form, probe);
  // A day of polls before the next ones: the most a session's chart has to thin.
  q6::RamImage image = form.RamRData;
  for (int i = 0; i < kDayOfPolls; ++i) {
    image[1].Value = static_cast<std::uint16_t>(2290 + i % 21);
    trend.AddPoll(image);
  }
  const Phase day = MeasurePolling(form, probe);
  std::fprintf(stderr,
               "%d s each: main window alone %.1f %% CPU, %.1f ms, %u polls; trend open %.1f %%, "
               "%.1f ms, %u polls; trend with a day of polls %.1f %%, %.1f ms, %u polls\n",
               kPhaseMs / 1000, alone.cpuShare, alone.stallMs, alone.polls, open.cpuShare,
               open.stallMs, open.polls, day.cpuShare, day.stallMs, day.polls);
  q6::bench::PrintRecord("trend: CPU share polling, main window alone", alone.cpuShare, "%");
  q6::bench::PrintFigure("trend: CPU share added by the open trend window",
                         open.cpuShare - alone.cpuShare, kCpuShareLimit, "%");
  q6::bench::PrintFigure("trend: CPU share added showing a day of polls",
                         day.cpuShare - alone.cpuShare, kCpuShareLimit, "%");
  q6::bench::PrintRecord("trend: longest event-loop stall polling, main window alone",
                         alone.stallMs, "ms");
  q6::bench::PrintFigure("trend: longest event-loop stall polling, trend window open", open.stallMs,
                         kStallLimitMs, "ms");
  q6::bench::PrintFigure("trend: longest event-loop stall polling, a day of polls shown",
                         day.stallMs, kStallLimitMs, "ms");

  const bool clean = opened && samples == static_cast<std::size_t>(kLogLines) &&
                     program.messages().empty() && form.sio_started && open.polls > 0 &&
                     day.polls > 0;
  std::printf(
      "check: %s data log read whole (%zu of %d samples), polls went on (%u, %u, %u), "
      "messages %zu\n",
      clean ? "ok  " : "FAIL", samples, kLogLines, alone.polls, open.polls, day.polls,
      program.messages().size());
  return clean ? 0 : 1;
}
