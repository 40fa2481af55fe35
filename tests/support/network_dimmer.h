#pragma once

// A simulated dimmer that the program reaches over the network, on the loopback interface only:
// on the dimmer's own raw TCP port, or through Debian's ser2net in front of its pseudo-terminal.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/port_names.h"
#include "sim/dimmer_process.h"
#include "sim/options.h"
#include "support/network_servers.h"

namespace q6::test {

enum class Route { Direct, Ser2netRaw, Ser2netTelnet, Ser2netRfc2217 };

inline const char* RouteName(Route route) {
  switch (route) {
    case Route::Direct:
      return "quendaris-dimmer --listen";
    case Route::Ser2netRaw:
      return "ser2net, raw";
    case Route::Ser2netTelnet:
      return "ser2net, telnet without RFC 2217";
    case Route::Ser2netRfc2217:
      return "ser2net, RFC 2217";
  }
  return "";
}

// Whether `route` needs ser2net, which is not installed; such a route is left out and the test
// then says so.
inline bool Unavailable(Route route) {
  return route != Route::Direct && Ser2net::Program().empty();
}

class NetworkDimmer {
 public:
  // Registers the dimmer as `portName` of `setup`, with `options` for quendaris-dimmer; its
  // "--read-timeout" also goes into an entry the test writes for ser2net.
  NetworkDimmer(Route route, const std::filesystem::path& setup, const std::string& portName,
                const std::vector<std::string>& options = {}) {
    if (route == Route::Direct) {
      std::vector<std::string> listening{"--listen", "0"};
      listening.insert(listening.end(), options.begin(), options.end());
      dimmer_.emplace(Q6_DIMMER_PROGRAM, setup, portName, listening);
      ready_ = dimmer_->ready();
      return;
    }
    if (Unavailable(route)) return;
    // The dimmer's terminal under a port name of its own, which the program never opens.
    dimmer_.emplace(Q6_DIMMER_PROGRAM, setup, kLinePort, options);
    if (!dimmer_->ready()) return;
    server_ = std::make_unique<Ser2net>(ResolvePortDevice(kLinePort, setup),
                                        route == Route::Ser2netRaw      ? Ser2net::Mode::Raw
                                        : route == Route::Ser2netTelnet ? Ser2net::Mode::Telnet
                                                                        : Ser2net::Mode::Rfc2217,
                                        setup);
    if (!server_->running()) return;
    std::filesystem::create_directories(setup / "ports");
    std::ofstream(setup / "ports" / portName)
        << server_->device() << "\nread-timeout=" << ReadTimeout(options) << "\n";
    ready_ = true;
  }

  bool ready() const { return ready_; }
  // Ends the dimmer at once; ser2net, if any, stays.
  void kill() { dimmer_->kill(); }

 private:
  static constexpr const char* kLinePort = "COM32";

  static int ReadTimeout(const std::vector<std::string>& options) {
    const auto it = std::find(options.begin(), options.end(), "--read-timeout");
    return it != options.end() && it + 1 != options.end() ? std::stoi(*(it + 1))
                                                          : sim::kVirtualLineReadTimeout;
  }

  std::optional<sim::DimmerProcess> dimmer_;
  std::unique_ptr<Ser2net> server_;
  bool ready_ = false;
};

}  // namespace q6::test
