#include "core/link/terminal_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>

namespace q6 {
namespace {

using Clock = TerminalCalls::Clock;
using Direction = TerminalCalls::Direction;

Clock::time_point After(Clock::time_point start, long long ms) {
  return start + std::chrono::milliseconds(ms);
}

// The milliseconds to `deadline`, rounded up: a wait never ends before it.
int MsUntil(Clock::time_point now, Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
  return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

// Keeps the last error number of the call under way, as errno would.
struct LastError {
  int number = 0;
  // A failure that left no number of its own is the line's.
  int failure() const { return number != 0 ? number : EIO; }
};

// Waits until the descriptor is ready or the deadline passes; false on timeout, empty on failure.
std::optional<bool> WaitReady(TerminalCalls& calls, Direction direction, Clock::time_point deadline,
                              LastError& last) {
  for (;;) {
    int error = 0;
    const auto polled = calls.poll(direction, MsUntil(calls.now(), deadline), error);
    if (polled.result > 0) {
      if (polled.broken) return std::nullopt;
      // A hung-up peer with nothing left to read is a broken line.
      if (polled.hangUp && !polled.input) return std::nullopt;
      return true;
    }
    if (polled.result == 0) return false;
    last.number = error;
    if (error != EINTR) return std::nullopt;
  }
}

}  // namespace

bool WriteTerminal(TerminalCalls& calls, const PortTimeouts& timeouts, const std::uint8_t* data,
                   std::size_t count, int& error) {
  const auto deadline =
      After(calls.now(), static_cast<long long>(timeouts.writeTotalPerByte) * count +
                             timeouts.writeTotalConstant);
  LastError last;
  std::size_t sent = 0;
  while (sent < count) {
    int callError = 0;
    const long written = calls.write(data + sent, count - sent, callError);
    if (written > 0) {
      sent += static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0) last.number = callError;
    if (written < 0 && callError != EAGAIN && callError != EINTR) {
      error = last.failure();
      return false;
    }
    const auto ready = WaitReady(calls, Direction::Out, deadline, last);
    if (!ready) {
      error = last.failure();
      return false;
    }
    // A write that times out is no port failure; the missing echo will tell.
    if (!*ready) return true;
  }
  return true;
}

std::optional<std::size_t> ReadTerminal(TerminalCalls& calls, const PortTimeouts& timeouts,
                                        std::uint8_t* data, std::size_t count, int& error) {
  const auto total = After(calls.now(), static_cast<long long>(timeouts.readTotalPerByte) * count +
                                            timeouts.readTotalConstant);
  LastError last;
  std::size_t received = 0;
  while (received < count) {
    const auto now = calls.now();
    auto wait = total;
    if (received > 0 && MsUntil(now, total) > timeouts.readInterval)
      wait = After(now, timeouts.readInterval);
    const auto ready = WaitReady(calls, Direction::In, wait, last);
    if (!ready) {
      error = last.failure();
      return std::nullopt;
    }
    if (!*ready) break;
    int callError = 0;
    const long got = calls.read(data + received, count - received, callError);
    if (got > 0) {
      received += static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0) last.number = callError;
    if (got < 0 && (callError == EAGAIN || callError == EINTR)) continue;
    // End of file on a terminal: the other side is gone.
    error = got == 0 ? EIO : last.failure();
    return std::nullopt;
  }
  return received;
}

}  // namespace q6
