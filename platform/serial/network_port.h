#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/link/serial_port.h"
#include "core/link/telnet_client.h"
#include "platform/serial/tcp_connection.h"

namespace q6 {

// The link's port on a serial device server: a device "tcp://HOST:PORT" carries the bytes as
// they are, "rfc2217://HOST:PORT" inside a telnet session that sets the server's line (see
// ParseNetworkAddress). Reads and writes keep a serial port's timeouts, so the link cannot tell
// it from a local port; a connection the server ends is a port that has failed.
class NetworkPort final : public SerialPort {
 public:
  // A device server on a network answers a connection within milliseconds; one that has not
  // after this long is not there.
  static constexpr std::chrono::seconds kConnectLimit{10};
  // The wait for the server's answers to the options and line settings.
  static constexpr std::chrono::seconds kNegotiationLimit{5};

  bool open(const std::string& device) override;
  bool applyLineSettings(const LineSettings& settings) override;
  bool setQueueSizes(std::size_t, std::size_t) override { return true; }
  bool setTimeouts(const PortTimeouts& timeouts) override;
  bool purge() override;
  bool write(const std::uint8_t* data, std::size_t count) override;
  std::optional<std::size_t> read(std::uint8_t* data, std::size_t count) override;
  void close() override;
  void interrupt() override { connection_.interrupt(); }
  int lastError() const override { return lastError_; }

 private:
  using Clock = TcpConnection::Clock;

  bool fail();
  // Sends bytes of the session (data already encoded, or telnet answers); a send that runs out
  // of time is no failure, the missing answer will tell.
  bool send(const std::vector<std::uint8_t>& bytes, Clock::time_point deadline);
  // Takes what arrives until `deadline`: its data bytes join `received_`, the telnet commands in
  // it are answered. False when nothing came, empty when the connection failed.
  std::optional<bool> receive(Clock::time_point deadline);

  TcpConnection connection_;
  // Present for an RFC 2217 port.
  std::optional<TelnetClient> telnet_;
  PortTimeouts timeouts_;
  // Data bytes that have arrived and not been read yet.
  std::deque<std::uint8_t> received_;
  int lastError_ = 0;
};

}  // namespace q6
