#pragma once

#include <atomic>
#include <chrono>
#include <optional>

#include "core/link/network_address.h"

namespace q6 {

struct ProbeResult {
  // How long the connection took to be made, or nothing when none was made.
  std::optional<std::chrono::microseconds> time;
  // The system's error number when none was made.
  int error = 0;
};

// Connections to serial device servers, to see whether and how fast one answers.
class NetworkProbe {
 public:
  virtual ~NetworkProbe() = default;
  // Connects to `address` and closes the connection again. Blocks the calling thread, at most
  // `limit`, or until soon after `cancel` has been set from another thread.
  virtual ProbeResult Connect(const NetworkAddress& address, std::chrono::milliseconds limit,
                              const std::atomic<bool>& cancel) = 0;
};

}  // namespace q6
