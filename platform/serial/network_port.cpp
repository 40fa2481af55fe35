#include "platform/serial/network_port.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "core/link/network_address.h"

namespace q6 {
namespace {

std::chrono::milliseconds Ms(int ms) { return std::chrono::milliseconds(ms); }

}  // namespace

bool NetworkPort::fail() {
  lastError_ = connection_.error();
  return false;
}

bool NetworkPort::open(const std::string& device) {
  const auto address = ParseNetworkAddress(device);
  if (!address) {
    lastError_ = ENOENT;
    return false;
  }
  received_.clear();
  telnet_.reset();
  if (!connection_.connect(address->host, address->port, Clock::now() + kConnectLimit))
    return fail();
  if (address->scheme == NetworkScheme::Rfc2217) {
    telnet_.emplace();
    if (!send(telnet_->Greeting(), Clock::now() + kNegotiationLimit)) return false;
  }
  return true;
}

// A raw TCP port's line is set on the server's side; a telnet port's server is asked, and the
// line counts as refused when it does not take the COM-port option or sets other values.
bool NetworkPort::applyLineSettings(const LineSettings& settings) {
  if (!telnet_) return true;
  const auto deadline = Clock::now() + kNegotiationLimit;
  if (!send(telnet_->RequestLineSettings(settings), deadline)) return false;
  while (telnet_->lineSettings() == TelnetClient::Answer::Pending) {
    const auto arrived = receive(deadline);
    if (!arrived) return false;
    if (!*arrived && Clock::now() >= deadline) {
      lastError_ = sockets::TimedOut();
      return false;
    }
  }
  if (telnet_->lineSettings() == TelnetClient::Answer::Accepted) return true;
  lastError_ = EINVAL;
  return false;
}

bool NetworkPort::setTimeouts(const PortTimeouts& timeouts) {
  timeouts_ = timeouts;
  return true;
}

// What waits on this side is dropped; a telnet server is asked to drop what waits on its line,
// in order with the bytes that follow, so nothing sent later is lost. Only what has arrived by
// now goes, as with a local port's queue: a line that never falls silent cannot hold the
// transfer here.
bool NetworkPort::purge() {
  constexpr int kMostReceives = 64;
  if (telnet_ &&
      !send(TelnetClient::PurgeRequest(), Clock::now() + Ms(timeouts_.writeTotalConstant)))
    return false;
  for (int i = 0; i < kMostReceives; ++i) {
    const auto arrived = receive(Clock::now());
    if (!arrived) return false;
    if (!*arrived) break;
  }
  received_.clear();
  return true;
}

bool NetworkPort::send(const std::vector<std::uint8_t>& bytes, Clock::time_point deadline) {
  if (bytes.empty()) return true;
  return connection_.send(bytes.data(), bytes.size(), deadline) != TcpConnection::Sent::Failed ||
         fail();
}

bool NetworkPort::write(const std::uint8_t* data, std::size_t count) {
  const auto deadline = Clock::now() + Ms(timeouts_.writeTotalPerByte * static_cast<int>(count) +
                                          timeouts_.writeTotalConstant);
  if (!telnet_) {
    return connection_.send(data, count, deadline) != TcpConnection::Sent::Failed || fail();
  }
  std::vector<std::uint8_t> encoded;
  telnet_->Encode(data, count, encoded);
  return send(encoded, deadline);
}

std::optional<bool> NetworkPort::receive(Clock::time_point deadline) {
  std::array<std::uint8_t, 512> raw{};
  const auto got = connection_.receive(raw.data(), raw.size(), deadline);
  if (!got) {
    fail();
    return std::nullopt;
  }
  if (*got == 0) return false;
  if (!telnet_) {
    received_.insert(received_.end(), raw.begin(), raw.begin() + static_cast<long>(*got));
    return true;
  }
  std::vector<std::uint8_t> data;
  std::vector<std::uint8_t> reply;
  telnet_->Decode(raw.data(), *got, data, reply);
  received_.insert(received_.end(), data.begin(), data.end());
  if (!send(reply, Clock::now() + Ms(timeouts_.writeTotalConstant))) return std::nullopt;
  return true;
}

// A serial port's read: until `count` bytes are in, the total time is over, or the interval
// between two bytes has passed.
std::optional<std::size_t> NetworkPort::read(std::uint8_t* data, std::size_t count) {
  const auto total = Clock::now() + Ms(timeouts_.readTotalPerByte * static_cast<int>(count) +
                                       timeouts_.readTotalConstant);
  std::size_t taken = 0;
  for (;;) {
    while (taken < count && !received_.empty()) {
      data[taken++] = received_.front();
      received_.pop_front();
    }
    if (taken == count) break;
    const auto deadline =
        taken == 0 ? total : std::min(total, Clock::now() + Ms(timeouts_.readInterval));
    const auto arrived = receive(deadline);
    if (!arrived) return std::nullopt;
    if (!*arrived && Clock::now() >= deadline) break;
  }
  return taken;
}

void NetworkPort::close() {
  connection_.close();
  telnet_.reset();
  received_.clear();
}

}  // namespace q6
