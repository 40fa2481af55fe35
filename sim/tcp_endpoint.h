#pragma once

#include <memory>
#include <string>

#include "core/link/network_address.h"

namespace q6::sim {

// A listening TCP socket that the program reaches like a serial device server's raw port: the
// dimmer serves one connection at a time, and the next one waits until it has ended.
class TcpEndpoint {
 public:
  // Listens on `host` (a name or address; brackets around IPv6 are taken off) and `port`, 0 for
  // a free one. Empty on failure, with the reason in `error`.
  static std::unique_ptr<TcpEndpoint> Listen(const std::string& host, std::uint16_t port,
                                             std::string& error);
  ~TcpEndpoint();

  TcpEndpoint(const TcpEndpoint&) = delete;
  TcpEndpoint& operator=(const TcpEndpoint&) = delete;

  // Where clients reach it, the port the system chose included.
  const NetworkAddress& address() const { return address_; }
  // The next client's connection, or -1 when `stopFd` becomes readable first or accepting fails.
  int Accept(int stopFd);

 private:
  TcpEndpoint(int listener, NetworkAddress address);

  int listener_;
  NetworkAddress address_;
};

// Whether something accepts a TCP connection at `address` within a moment; a raw port of a
// simulated dimmer that is gone refuses.
bool AcceptsConnections(const NetworkAddress& address);

}  // namespace q6::sim
