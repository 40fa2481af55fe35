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

// A call that found nothing to do yet or was cut short by a signal: no failure of the line.
bool Retryable(int error) { return error == EAGAIN || error == EINTR; }

enum class Readiness { Ready, TimedOut, Failed };

// Waits until the descriptor is ready or the deadline passes.
Readiness WaitReady(TerminalCalls& calls, Direction direction, Clock::time_point deadline,
                    int& error) {
  for (;;) {
    int callError = 0;
    const auto polled = calls.poll(direction, MsUntil(calls.now(), deadline), callError);
    if (polled.result > 0) {
      // A hung-up peer with nothing left to read is a broken line.
      if (polled.broken || (polled.hangUp && !polled.input)) {
        error = EIO;
        return Readiness::Failed;
      }
      return Readiness::Ready;
    }
    if (polled.result == 0) return Readiness::TimedOut;
    if (!Retryable(callError)) {
      error = callError;
      return Readiness::Failed;
    }
    // Signals arriving on and on cannot hold the call past its time.
    if (calls.now() >= deadline) return Readiness::TimedOut;
  }
}

}  // namespace

bool WriteTerminal(TerminalCalls& calls, const PortTimeouts& timeouts, const std::uint8_t* data,
                   std::size_t count, int& error) {
  const auto deadline =
      After(calls.now(), static_cast<long long>(timeouts.writeTotalPerByte) * count +
                             timeouts.writeTotalConstant);
  std::size_t sent = 0;
  while (sent < count) {
    int callError = 0;
    const long written = calls.write(data + sent, count - sent, callError);
    if (written > 0) {
      sent += static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0 && !Retryable(callError)) {
      error = callError;
      return false;
    }
    // A write that times out is no port failure; the missing echo will tell. Past its time a
    // write goes on only while the bytes go out, however ready the descriptor claims to be.
    if (calls.now() >= deadline) return true;
    const auto ready = WaitReady(calls, Direction::Out, deadline, error);
    if (ready == Readiness::Failed) return false;
    if (ready == Readiness::TimedOut) return true;
  }
  return true;
}

std::optional<std::size_t> ReadTerminal(TerminalCalls& calls, const PortTimeouts& timeouts,
                                        std::uint8_t* data, std::size_t count, int& error) {
  const auto total = After(calls.now(), static_cast<long long>(timeouts.readTotalPerByte) * count +
                                            timeouts.readTotalConstant);
  std::size_t received = 0;
  while (received < count) {
    const auto wait =
        received == 0 ? total : std::min(total, After(calls.now(), timeouts.readInterval));
    const auto ready = WaitReady(calls, Direction::In, wait, error);
    if (ready == Readiness::Failed) return std::nullopt;
    if (ready == Readiness::TimedOut) break;
    int callError = 0;
    const long got = calls.read(data + received, count - received, callError);
    if (got > 0) {
      received += static_cast<std::size_t>(got);
      continue;
    }
    // End of file on a terminal: the other side is gone.
    if (got == 0 || !Retryable(callError)) {
      error = got == 0 ? EIO : callError;
      return std::nullopt;
    }
    // Past its time a read goes on only while bytes come, however ready the descriptor claims
    // to be.
    if (calls.now() >= wait) break;
  }
  return received;
}

}  // namespace q6
