#pragma once

#include <sys/types.h>

#include <vector>

namespace q6::bench {

// Processes that keep the processor busy at normal priority for as long as this object lives.
// Start it before any thread, so the children are plain copies of one thread.
class CpuLoad {
 public:
  explicit CpuLoad(int processes);
  ~CpuLoad();

  CpuLoad(const CpuLoad&) = delete;
  CpuLoad& operator=(const CpuLoad&) = delete;

 private:
  std::vector<pid_t> children_;
};

}  // namespace q6::bench
