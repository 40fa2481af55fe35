#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace q6 {

// How the bytes of a port behind a serial device server travel: as they are over a TCP
// connection, or inside a telnet session whose COM-port control option (RFC 2217) sets the
// server's line.
enum class NetworkScheme { Tcp, Rfc2217 };

// A serial device server's port, as a port entry names it.
struct NetworkAddress {
  NetworkScheme scheme = NetworkScheme::Tcp;
  // A name, an IPv4 address or an IPv6 address (without its brackets).
  std::string host;
  std::uint16_t port = 0;
  friend bool operator==(const NetworkAddress&, const NetworkAddress&) = default;
};

// The address in a port entry's device: "tcp://HOST:PORT" or "rfc2217://HOST:PORT", an IPv6
// host in brackets ("tcp://[::1]:4001"), the port 1..65535. Empty for anything else: a local
// device, or a network device written wrongly, which then fails to open as a device path.
std::optional<NetworkAddress> ParseNetworkAddress(std::string_view device);

// The device text of `address`, as ParseNetworkAddress reads it.
std::string NetworkDevice(const NetworkAddress& address);

}  // namespace q6
