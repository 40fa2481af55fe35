#include "sim/dimmer_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/link/port_entries.h"
#include "sim/port_registration.h"

namespace q6::sim {

DimmerProcess::DimmerProcess(const std::filesystem::path& program,
                             const std::filesystem::path& setupDir, const std::string& portName,
                             const std::vector<std::string>& extraArgs) {
  std::vector<std::string> args{program.string(), "--com", portName, "--setup-dir",
                                setupDir.string()};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  const auto entry = setupDir / "ports" / portName;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // An entry left by a dimmer that was killed may name a terminal number that the system has
  // handed to some other process meanwhile: only an entry written by this dimmer will do.
  const auto leadsToTheDimmer = [this, &entry] {
    return RegisteredProcess(entry) == pid_ && Reachable(SimulatedEntryDevice(entry));
  };
  while (!(ready_ = leadsToTheDimmer()) && std::chrono::steady_clock::now() < deadline) {
    // A dimmer that refused to start has said why on its error output.
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

DimmerProcess::~DimmerProcess() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

void DimmerProcess::kill() {
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace q6::sim
