#pragma once

#include "core/link/network_probe.h"

namespace q6 {

// Probes a server with a TCP connection of the kind the network ports make.
class TcpNetworkProbe final : public NetworkProbe {
 public:
  ProbeResult Connect(const NetworkAddress& address, std::chrono::milliseconds limit,
                      const std::atomic<bool>& cancel) override;
};

}  // namespace q6
