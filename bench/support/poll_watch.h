#pragma once

#include <chrono>
#include <vector>

#include "bench/support/program_under_bench.h"

namespace q6::bench {

// Follows the program's polling tick by tick: completed polls, blocks with a bad sum, failed
// log-ons and data errors, each data error told apart into the line's lateness (a read ran out
// of time before it) and the program's own fault (a wrong byte with no timeout before it). After
// a data error it switches communication on again, as a technician would, so polling goes on.
class PollWatch {
 public:
  explicit PollWatch(ProgramUnderBench& program);

  const std::vector<std::chrono::steady_clock::time_point>& polls() const { return polls_; }
  int badBlocks() const { return badBlocks_; }
  int failedLogOns() const { return failedLogOns_; }
  int lateDataErrors() const { return lateDataErrors_; }
  int programFaults() const { return programFaults_; }

 private:
  void onTick(const ProgramUnderBench::Tick& tick);

  ProgramUnderBench& program_;
  std::vector<std::chrono::steady_clock::time_point> polls_;
  int badBlocks_ = 0;
  int failedLogOns_ = 0;
  int logOnErrorsSeen_ = 0;
  int lateDataErrors_ = 0;
  int programFaults_ = 0;
};

// The line's rows of the benchmark table: the round trips against the line's read timeout
// `readTimeoutMs`, the answers that came too late for their read, and the bytes that would have
// been too late on a line of the dimmer's own 30 ms. `label` says which run they belong to.
void PrintLineFigures(const std::string& label, const LineRecord& line, int readTimeoutMs);

}  // namespace q6::bench
