#pragma once

// How the terminal fuzzer's input scripts a terminal descriptor. The input: five bytes of
// timeouts, then the transfers one after the other: a byte for each (bit 7 set: a write, else a
// read; the rest: the byte count less one), followed by two bytes for each system call that
// transfer makes (the outcome: its kind in the low three bits, an amount in the rest; the time
// the call takes). Where the input ends, the line falls quiet.

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>

#include "core/link/serial_port.h"
#include "support/scripted_terminal.h"

namespace q6::fuzz::terminal {

using Outcome = test::ScriptedTerminal::Outcome;
using Step = test::ScriptedTerminal::Step;

inline constexpr std::uint8_t kWrite = 0x80;
inline constexpr std::size_t kLongestTransfer = 128;
inline constexpr std::array<int, 4> kHardErrors{EIO, EBADF, ENXIO, ENOMEM};

inline PortTimeouts Timeouts(const std::array<std::uint8_t, 5>& bytes) {
  return {.readInterval = bytes[0],
          .readTotalPerByte = bytes[1] % 16,
          .readTotalConstant = bytes[2] * 4,
          .writeTotalPerByte = bytes[3] % 16,
          .writeTotalConstant = bytes[4]};
}

// From a fraction of a millisecond up to half a second: a stalled machine included.
inline std::chrono::microseconds Takes(std::uint8_t time) {
  return std::chrono::microseconds(time * time * 8);
}

inline Step DecodeStep(std::uint8_t outcome, std::uint8_t time) {
  const auto kind = static_cast<Outcome>(outcome & 7);
  const int parameter = outcome >> 3;
  int amount = parameter;
  switch (kind) {
    case Outcome::Moves:
    case Outcome::Spurious:
      amount = parameter + 1;
      break;
    case Outcome::Fails:
      amount = kHardErrors[static_cast<std::size_t>(parameter) % kHardErrors.size()];
      break;
    case Outcome::HangsUp:
      amount = parameter & 1;
      break;
    default:
      break;
  }
  return {.outcome = kind, .amount = amount, .takes = Takes(time)};
}

// The outcome byte of a step: `amount` as DecodeStep reads it back (a byte count from 1 to 32,
// with POLLIN or not for a hang-up, an index into kHardErrors).
inline std::uint8_t EncodeOutcome(Outcome kind, int amount = 1) {
  const int parameter = kind == Outcome::Moves || kind == Outcome::Spurious ? amount - 1 : amount;
  return static_cast<std::uint8_t>((parameter << 3) | static_cast<int>(kind));
}

}  // namespace q6::fuzz::terminal
