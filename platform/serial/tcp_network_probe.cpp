/*
 * Measures how long a TCP connection to the address takes, name look-up included, with `cancel`
 * able to cut the attempt short.
 */
#include "platform/serial/tcp_network_probe.h"

#include "platform/serial/tcp_connection.h"

namespace q6 {

ProbeResult TcpNetworkProbe::Connect(const NetworkAddress& address, std::chrono::milliseconds limit,
                                     const std::atomic<bool>& cancel) {
  TcpConnection connection(&cancel);
  const auto start = TcpConnection::Clock::now();
  // On failure no time is given, only the connection's error number; on success the elapsed time
  // is given in microseconds, and the connection closes as it goes out of scope.
  if (!connection.connect(address.host, address.port, start + limit))
    return {.time = std::nullopt, .error = connection.error()};
  const auto time = TcpConnection::Clock::now() - start;
  return {.time = std::chrono::duration_cast<std::chrono::microseconds>(time)};
}

}  // namespace q6
