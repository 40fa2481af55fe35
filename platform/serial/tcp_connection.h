#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/serial/socket_api.h"

namespace q6 {

// A TCP connection whose calls block in the calling thread, each up to its deadline, and which
// another thread can cut short at any time, the name look-up and the connecting included. A
// failed call leaves the system's error number in error().
class TcpConnection {
 public:
  using Clock = std::chrono::steady_clock;

  // `alsoInterrupt`, when given, interrupts the connection as interrupt() does once it is set.
  explicit TcpConnection(const std::atomic<bool>* alsoInterrupt = nullptr)
      : alsoInterrupt_(alsoInterrupt) {}
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  // Looks `host` up and connects to the first of its addresses that takes the connection.
  bool connect(const std::string& host, std::uint16_t port, Clock::time_point deadline);

  enum class Sent { All, TimedOut, Failed };
  Sent send(const std::uint8_t* data, std::size_t count, Clock::time_point deadline);
  // What has arrived, waiting until `deadline` for the first byte: 0 when nothing came, empty
  // when the connection failed or the peer ended it.
  std::optional<std::size_t> receive(std::uint8_t* buffer, std::size_t capacity,
                                     Clock::time_point deadline);
  void close();

  // From any thread: the call under way and every later one fail soon.
  void interrupt() { interrupted_ = true; }
  int error() const { return error_; }

 private:
  // Waits for the socket in short slices, so an interruption is seen while it waits.
  sockets::Readiness wait(bool forWriting, Clock::time_point deadline);
  bool fail(int error);
  bool interrupted() const { return interrupted_ || (alsoInterrupt_ && *alsoInterrupt_); }

  sockets::Handle socket_ = sockets::kInvalid;
  std::atomic<bool> interrupted_{false};
  const std::atomic<bool>* alsoInterrupt_;
  int error_ = 0;
};

}  // namespace q6
