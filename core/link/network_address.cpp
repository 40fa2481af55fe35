/*
 * Reads and writes the network form of a port entry's device. A scheme prefix picks TCP or RFC
 * 2217, then HostAndPort splits the rest into host and port, and PortNumber accepts only a whole
 * number from 1 to 65535. NetworkDevice builds the text back and brackets any host that holds a
 * colon, so its output parses to an equal address.
 */
#include "core/link/network_address.h"

#include <charconv>
#include <system_error>

namespace q6 {
namespace {

constexpr std::string_view kTcpPrefix = "tcp://";
constexpr std::string_view kRfc2217Prefix = "rfc2217://";

std::optional<std::uint16_t> PortNumber(std::string_view text) {
  unsigned number = 0;
  const char* last = text.data() + text.size();
  // from_chars stops at the first non-digit, so requiring end == last rejects "40x"; a value too
  // large for unsigned comes back as an error and is rejected too.
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (text.empty() || error != std::errc{} || end != last || number < 1 || number > 65535)
    return std::nullopt;
  return static_cast<std::uint16_t>(number);
}

// "HOST:PORT" or "[IPV6]:PORT".
std::optional<NetworkAddress> HostAndPort(std::string_view rest, NetworkScheme scheme) {
  std::string_view host;
  std::string_view port;
  if (rest.starts_with('[')) {
    const auto close = rest.find(']');
    // For "[::1]:4001", close is 4 and the character after it must be ':', so host becomes "::1"
    // and port "4001".
    if (close == std::string_view::npos || rest.substr(close + 1, 1) != ":") return std::nullopt;
    host = rest.substr(1, close - 1);
    port = rest.substr(close + 2);
  } else {
    const auto colon = rest.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    host = rest.substr(0, colon);
    port = rest.substr(colon + 1);
    // An IPv6 address without brackets cannot be told from its port.
    if (host.find(':') != std::string_view::npos) return std::nullopt;
  }
  const auto number = PortNumber(port);
  if (host.empty() || !number || host.find_first_of(" \t/[]") != std::string_view::npos)
    return std::nullopt;
  return NetworkAddress{.scheme = scheme, .host = std::string(host), .port = *number};
}

}  // namespace

std::optional<NetworkAddress> ParseNetworkAddress(std::string_view device) {
  if (device.starts_with(kTcpPrefix))
    return HostAndPort(device.substr(kTcpPrefix.size()), NetworkScheme::Tcp);
  if (device.starts_with(kRfc2217Prefix))
    return HostAndPort(device.substr(kRfc2217Prefix.size()), NetworkScheme::Rfc2217);
  return std::nullopt;
}

std::string NetworkDevice(const NetworkAddress& address) {
  const std::string host =
      address.host.find(':') == std::string::npos ? address.host : "[" + address.host + "]";
  return std::string(address.scheme == NetworkScheme::Tcp ? kTcpPrefix : kRfc2217Prefix) + host +
         ":" + std::to_string(address.port);
}

}  // namespace q6
