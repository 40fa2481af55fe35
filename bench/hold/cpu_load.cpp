/*
 * Forks the requested number of children, each spinning forever on a volatile counter, and keeps
 * their pids so the destructor can kill and reap them.
 */
#include "bench/hold/cpu_load.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace q6::bench {

CpuLoad::CpuLoad(int processes) {
  for (int i = 0; i < processes; ++i) {
    const pid_t child = ::fork();
    if (child == 0) {
      // Never outlive the benchmark, however it ends.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      volatile unsigned long spin = 0;
      for (;;) spin = spin + 1;
    }
    if (child > 0) children_.push_back(child);
  }
}

CpuLoad::~CpuLoad() {
  for (const pid_t child : children_) ::kill(child, SIGKILL);
  // Reaping only after every kill lets the children die together, leaving no zombies.
  for (const pid_t child : children_) ::waitpid(child, nullptr, 0);
}

}  // namespace q6::bench
