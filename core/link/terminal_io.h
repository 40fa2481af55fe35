#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/link/serial_port.h"

namespace q6 {

// The three system calls a serial port makes on its terminal descriptor, and the clock their
// deadlines run on. Counts and error numbers are the system's: a call that fails returns -1 and
// leaves its errno in `error`.
class TerminalCalls {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Direction { In, Out };
  // What poll() said about the descriptor: its result, and for a result above 0 the events.
  struct Polled {
    int result = 0;
    bool input = false;   // POLLIN
    bool hangUp = false;  // POLLHUP
    bool broken = false;  // POLLERR or POLLNVAL
  };

  virtual ~TerminalCalls() = default;
  virtual long write(const std::uint8_t* data, std::size_t count, int& error) = 0;
  virtual long read(std::uint8_t* data, std::size_t count, int& error) = 0;
  virtual Polled poll(Direction direction, int timeoutMs, int& error) = 0;
  virtual Clock::time_point now() = 0;
};

// Writes `count` bytes within the write timeouts. True also when the time runs out first: the
// missing echo tells. False with the system error number in `error` when the port has failed.
bool WriteTerminal(TerminalCalls& calls, const PortTimeouts& timeouts, const std::uint8_t* data,
                   std::size_t count, int& error);

// Reads up to `count` bytes within the read timeouts; the number read, or empty with the system
// error number in `error` when the port has failed.
std::optional<std::size_t> ReadTerminal(TerminalCalls& calls, const PortTimeouts& timeouts,
                                        std::uint8_t* data, std::size_t count, int& error);

}  // namespace q6
