#pragma once

// Serial device servers on the loopback interface for the tests of network ports: Debian's
// ser2net in front of a simulated dimmer's pseudo-terminal, and ports that nobody serves.

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace q6::test {

// A loopback TCP port that nothing listens on right now.
inline std::uint16_t FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  std::uint16_t port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

// Whether something listens on 127.0.0.1:`port`, read from the system's socket table rather than
// by connecting, which a server of one connection at a time would count as its user.
inline bool ListensOnLoopback(std::uint16_t port) {
  std::ifstream table("/proc/net/tcp");
  std::string line;
  char wanted[32];
  std::snprintf(wanted, sizeof wanted, "0100007F:%04X", port);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    if (local == wanted && state == "0A") return true;
  }
  return false;
}

// Debian's ser2net, started with its own configuration in `dir`, serving `device` on a free
// loopback port; stopped on destruction.
class Ser2net {
 public:
  enum class Mode { Raw, Telnet, Rfc2217 };

  // The program, or empty when ser2net is not installed.
  static std::filesystem::path Program() {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    path += ":/usr/sbin:/usr/local/sbin";
    std::istringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');) {
      const auto candidate = std::filesystem::path(dir) / "ser2net";
      if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
  }
  static constexpr const char* kMissing =
      "ser2net is not installed (scripts/bootstrap installs it)";

  Ser2net(const std::string& device, Mode mode, const std::filesystem::path& dir)
      : port_(FreeLoopbackPort()), mode_(mode) {
    const auto config = dir / ("ser2net-" + std::to_string(port_) + ".yaml");
    const char* accepter = mode == Mode::Raw      ? "tcp"
                           : mode == Mode::Telnet ? "telnet,tcp"
                                                  : "telnet(rfc2217),tcp";
    std::ofstream(config) << "%YAML 1.1\n---\nconnection: &dimmer\n  accepter: " << accepter
                          << ",127.0.0.1," << port_ << "\n  connector: serialdev," << device
                          << ",38400n81,local\n"
                          // Each answer byte goes out at once, not a few byte times later.
                          << "  options:\n    chardelay: false\n";
    const std::string program = Program().string();
    if (program.empty() || port_ == 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // Its log stays out of the test's output; -u: no lock files in the system's folders.
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
      ::execl(program.c_str(), program.c_str(), "-n", "-u", "-c", config.c_str(), nullptr);
      ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(running_ = ListensOnLoopback(port_)) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~Ser2net() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  Ser2net(const Ser2net&) = delete;
  Ser2net& operator=(const Ser2net&) = delete;

  bool running() const { return running_; }
  // The device of a port entry that leads to it.
  std::string device() const {
    return (mode_ == Mode::Raw ? "tcp://127.0.0.1:" : "rfc2217://127.0.0.1:") +
           std::to_string(port_);
  }

 private:
  std::uint16_t port_;
  Mode mode_;
  pid_t pid_ = -1;
  bool running_ = false;
};

}  // namespace q6::test
