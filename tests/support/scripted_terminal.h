#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/link/terminal_io.h"

namespace q6::test {

// A terminal descriptor that answers each system call from a script, on a clock that only its
// calls move. Bytes read come from one endless stream (StreamByte), so a lost or doubled byte
// shows; bytes written are kept in `written`. Every call is recorded.
class ScriptedTerminal final : public TerminalCalls {
 public:
  // How a call ends; each call reads it in its own terms.
  enum class Outcome {
    Moves,        // read/write: min(amount, count) bytes; poll: ready in the asked direction
    Interrupted,  // -1 with EINTR
    WouldBlock,   // -1 with EAGAIN
    Fails,        // -1 with the hard error number `amount`
    HangsUp,      // poll: POLLHUP, with POLLIN when amount is not 0; read: 0 (end of file);
                  // write: -1 with EIO
    Breaks,       // poll: POLLERR; read: 0 (end of file); write: 0
    Quiet,        // poll: 0 after its whole timeout; read/write: -1 with EAGAIN
    Spurious,     // poll: ready without any event; read/write as Moves
  };
  struct Step {
    Outcome outcome = Outcome::Quiet;
    int amount = 1;
    Clock::duration takes{};
  };
  enum class Kind { Write, Read, Poll };
  struct Call {
    Kind kind = Kind::Poll;
    Clock::time_point start;
    const std::uint8_t* data = nullptr;
    std::size_t count = 0;
    Direction direction = Direction::In;
    int timeoutMs = 0;
    long result = 0;
    int error = 0;
    // Whether the call went beyond the script, into a quiet line.
    bool unscripted = false;
    // The line is broken: the call must fail its transfer, with `failure` as the error number.
    bool hard = false;
    int failure = 0;
  };

  static std::uint8_t StreamByte(std::size_t index) {
    return static_cast<std::uint8_t>(index * 131 + 7);
  }
  static Clock::time_point Epoch() { return Clock::time_point(std::chrono::hours(1)); }

  // `next` gives the step of each call; empty when the script has ended and the line is quiet.
  explicit ScriptedTerminal(std::function<std::optional<Step>()> next) : next_(std::move(next)) {}

  long write(const std::uint8_t* data, std::size_t count, int& error) override {
    Call& call = begin(Kind::Write);
    call.data = data;
    call.count = count;
    switch (step_.outcome) {
      case Outcome::Moves:
      case Outcome::Spurious:
        call.result = static_cast<long>(std::min<std::size_t>(amount(), count));
        written.insert(written.end(), data, data + call.result);
        break;
      case Outcome::Breaks:
        break;
      case Outcome::HangsUp:
        failWith(call, EIO);
        break;
      default:
        failAsScripted(call);
    }
    return end(call, error);
  }

  long read(std::uint8_t* data, std::size_t count, int& error) override {
    Call& call = begin(Kind::Read);
    call.data = data;
    call.count = count;
    switch (step_.outcome) {
      case Outcome::Moves:
      case Outcome::Spurious:
        call.result = static_cast<long>(std::min<std::size_t>(amount(), count));
        for (long i = 0; i < call.result; ++i) data[i] = StreamByte(streamRead++);
        break;
      case Outcome::HangsUp:
      case Outcome::Breaks:
        // End of file on a terminal: the other side is gone.
        markBroken(call, EIO);
        break;
      default:
        failAsScripted(call);
    }
    return end(call, error);
  }

  Polled poll(Direction direction, int timeoutMs, int& error) override {
    Call& call = begin(Kind::Poll);
    call.direction = direction;
    call.timeoutMs = timeoutMs;
    Polled polled;
    switch (step_.outcome) {
      case Outcome::Moves:
        polled = {.result = 1, .input = direction == Direction::In};
        break;
      case Outcome::Spurious:
        polled = {.result = 1};
        break;
      case Outcome::HangsUp:
        polled = {.result = 1, .input = step_.amount != 0, .hangUp = true};
        if (!polled.input) markBroken(call, EIO);
        break;
      case Outcome::Breaks:
        polled = {.result = 1, .input = direction == Direction::In, .broken = true};
        markBroken(call, EIO);
        break;
      case Outcome::Quiet:
        now_ += std::chrono::milliseconds(timeoutMs);
        break;
      default:
        failAsScripted(call);
        polled.result = -1;
    }
    call.result = polled.result;
    end(call, error);
    return polled;
  }

  Clock::time_point now() override { return now_; }

  std::vector<Call> calls;
  std::vector<std::uint8_t> written;
  std::size_t streamRead = 0;

 private:
  Call& begin(Kind kind) {
    const auto step = next_();
    step_ = step.value_or(Step{});
    calls.push_back({.kind = kind, .start = now_, .unscripted = !step});
    return calls.back();
  }

  long end(Call& call, int& error) {
    now_ += step_.takes;
    if (call.error != 0) error = call.error;
    return call.result;
  }

  std::size_t amount() const { return static_cast<std::size_t>(std::max(step_.amount, 0)); }

  static void markBroken(Call& call, int failure) {
    call.hard = true;
    call.failure = failure;
  }

  // -1 with `number`; any number but EINTR and EAGAIN is a broken line.
  static void failWith(Call& call, int number) {
    call.result = -1;
    call.error = number;
    if (number != EINTR && number != EAGAIN) markBroken(call, number);
  }

  void failAsScripted(Call& call) {
    switch (step_.outcome) {
      case Outcome::Interrupted:
        failWith(call, EINTR);
        break;
      case Outcome::Fails:
        failWith(call, step_.amount);
        break;
      default:
        failWith(call, EAGAIN);
    }
  }

  std::function<std::optional<Step>()> next_;
  Step step_;
  Clock::time_point now_ = Epoch();
};

}  // namespace q6::test
