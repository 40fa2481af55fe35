#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/faults.h"

namespace q6::sim {

// Longer than the longest stall measured on a virtual machine under load, short enough that a
// silent dimmer is reported within seconds.
inline constexpr int kVirtualLineReadTimeout = 200;

// Where the dimmer serves raw TCP instead of a pseudo-terminal.
struct ListenAddress {
  // Loopback unless told otherwise: the dimmer is not meant for the whole network.
  std::string host = "127.0.0.1";
  // 0: a free port, which the port entry then names.
  std::uint16_t port = 0;
};

struct Options {
  std::string portName = "COM1";
  Fault fault = Fault::None;
  // 0: answers leave at once.
  int wireBaud = 0;
  // The read timeout the port entry asks the program for: a simulated line on a busy or virtual
  // machine cannot keep a real dimmer's 30 ms.
  int readTimeout = kVirtualLineReadTimeout;
  std::optional<ListenAddress> listen;
  std::filesystem::path eepromFile;
  // Where every byte received from the program is appended as it arrives; none when empty.
  std::filesystem::path recordFile;
  std::filesystem::path setupDir;
  bool help = false;
};

struct ParsedOptions {
  std::optional<Options> options;
  std::string error;
};

// The folder the program keeps its settings in: the generic configuration location, then
// "Tessaro GmbH/quenDARIS 6.1".
std::filesystem::path DefaultSetupDir(const char* xdgConfigHome, const char* home);

ParsedOptions ParseOptions(const std::vector<std::string>& args,
                           const std::filesystem::path& defaultSetupDir);
std::string HelpText(const std::filesystem::path& defaultSetupDir);

}  // namespace q6::sim
