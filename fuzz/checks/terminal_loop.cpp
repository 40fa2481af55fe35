// The serial port's own loop over a terminal descriptor that answers as the input scripts it:
// short reads, ends of file, interruptions, hang-ups, errors, timeouts and partial writes, each
// taking its time. Every transfer ends within a few calls once its time is over; the bytes come
// through in order, none lost, none doubled; only a broken line fails a transfer, and it always
// does.

#include <algorithm>
#include <span>
#include <vector>

#include "core/link/terminal_io.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/expect.h"
#include "fuzz/checks/terminal_script.h"

namespace q6::fuzz {
namespace {

using test::ScriptedTerminal;
using Call = ScriptedTerminal::Call;
using Kind = ScriptedTerminal::Kind;
using Clock = TerminalCalls::Clock;

// Beyond the script the line is quiet: a transfer then ends with a wait or two.
constexpr std::size_t kMostUnscriptedCalls = 3;
// Past its time a transfer goes on only while bytes move: a call that moves none, and a wait.
constexpr std::size_t kMostIdleCallsPastTime = 2;

// Hands out the fuzzer's bytes in order; once they run out, Byte gives 0 without moving on, so a
// two-byte input yields timeouts built from b0, b1, 0, 0, 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return empty() ? 0 : data_[at_++]; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Rounds up to whole milliseconds and never goes below zero: 1.2 ms left gives 2, and a time
// already past gives 0.
int MsUntil(Clock::time_point from, Clock::time_point to) {
  return static_cast<int>(
      std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(to - from).count()));
}

// The transfer's deadline is perByte times count plus constant, in milliseconds: 10 per byte, 5
// bytes and 20 on top end 70 ms after start.
Clock::time_point After(Clock::time_point start, long long perByte, std::size_t count,
                        long long constant) {
  return start + std::chrono::milliseconds(perByte * static_cast<long long>(count) + constant);
}

// Only a read or write with a positive result counts as moving bytes; a poll never does, whatever
// it returns.
bool Moved(const Call& call) { return call.kind != Kind::Poll && call.result > 0; }

// What holds for any transfer: it ends, fails exactly when the line broke, and waits no longer
// than its time.
void CheckEnding(std::span<const Call> calls, Clock::time_point deadline, bool succeeded,
                 int error) {
  Expect(!calls.empty(), "a transfer calls the system");
  Expect(std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.unscripted; }) <=
             static_cast<long>(kMostUnscriptedCalls),
         "a transfer ends soon on a quiet line");
  std::size_t idle = 0;
  for (const Call& call : calls) {
    // Every call but the last must be soft, so a hard result has to be the final call of the
    // transfer.
    Expect(&call == &calls.back() || !call.hard, "a broken line ends the transfer at once");
    if (call.kind == Kind::Poll)
      Expect(call.timeoutMs <= MsUntil(call.start, deadline), "no wait outlasts the transfer");
    // Counts calls in a row that start at or after the deadline and move nothing. A call that
    // moves bytes resets the count, so a poll and then an empty read past time make 2, and a third
    // such call fails the check.
    if (call.start >= deadline) {
      idle = Moved(call) ? 0 : idle + 1;
      Expect(idle <= kMostIdleCallsPastTime,
             "past its time a transfer goes on only while bytes move");
    }
  }
  if (succeeded) {
    Expect(!calls.back().hard, "a broken line fails the transfer");
    return;
  }
  Expect(calls.back().hard, "only a broken line fails a transfer");
  Expect(error == calls.back().failure, "the failure carries the line's error number");
  // An interruption or a would-block result must never come out as the transfer's error.
  Expect(error != 0 && error != EINTR && error != EAGAIN, "a failure has an error of its own");
}

void CheckWrite(ScriptedTerminal& terminal, const PortTimeouts& timeouts, std::size_t count,
                std::uint8_t seed) {
  std::vector<std::uint8_t> data(count);
  // Each byte depends on its position and the seed, so a repeated or skipped byte shows up in the
  // comparison below.
  for (std::size_t i = 0; i < count; ++i) data[i] = static_cast<std::uint8_t>(seed + i * 11);
  // The terminal's call and output logs build up across transfers; these mark where this write's
  // share begins.
  const std::size_t first = terminal.calls.size();
  const std::size_t writtenBefore = terminal.written.size();
  const auto deadline =
      After(terminal.now(), timeouts.writeTotalPerByte, count, timeouts.writeTotalConstant);
  int error = 0;
  const bool done = WriteTerminal(terminal, timeouts, data.data(), count, error);

  const std::span<const Call> calls(terminal.calls.begin() + static_cast<long>(first),
                                    terminal.calls.end());
  std::size_t taken = 0;
  for (const Call& call : calls) {
    if (call.kind == Kind::Poll) {
      Expect(call.direction == TerminalCalls::Direction::Out, "a write waits to write");
      continue;
    }
    Expect(call.kind == Kind::Write, "a write only writes");
    // The offer moves forward by what earlier writes took: for 16 bytes where 6 went out, the next
    // write must point at data+6 and ask for 10.
    Expect(call.data == data.data() + taken && call.count == count - taken,
           "each write offers the bytes not yet taken");
    if (call.result > 0) taken += static_cast<std::size_t>(call.result);
  }
  Expect(std::equal(terminal.written.begin() + static_cast<long>(writtenBefore),
                    terminal.written.end(), data.begin(), data.begin() + static_cast<long>(taken)),
         "the line takes the bytes in order, none twice");
  CheckEnding(calls, deadline, done, error);
  if (done)
    Expect(taken == count || terminal.now() >= deadline, "a write stops short only at its time");
}

void CheckRead(ScriptedTerminal& terminal, const PortTimeouts& timeouts, std::size_t count) {
  std::vector<std::uint8_t> data(count);
  const std::size_t first = terminal.calls.size();
  // The terminal's position in its byte stream before this read, used to work out which bytes the
  // read should hold.
  const std::size_t streamBefore = terminal.streamRead;
  const auto total =
      After(terminal.now(), timeouts.readTotalPerByte, count, timeouts.readTotalConstant);
  int error = 0;
  const auto received = ReadTerminal(terminal, timeouts, data.data(), count, error);

  const std::span<const Call> calls(terminal.calls.begin() + static_cast<long>(first),
                                    terminal.calls.end());
  std::size_t taken = 0;
  // The moment the latest bytes arrived, taken as the start of the next call, or as the current
  // time when the read was the last call.
  auto lastByte = Clock::time_point::min();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const Call& call = calls[i];
    if (call.kind == Kind::Poll) {
      Expect(call.direction == TerminalCalls::Direction::In, "a read waits to read");
      // Before the first byte any wait is allowed; after it, no wait may exceed the interval
      // between bytes.
      Expect(taken == 0 || call.timeoutMs <= timeouts.readInterval,
             "once bytes came, no wait outlasts the interval");
      continue;
    }
    Expect(call.kind == Kind::Read, "a read only reads");
    Expect(call.data == data.data() + taken && call.count == count - taken,
           "each read asks for the bytes still missing");
    if (call.result > 0) {
      taken += static_cast<std::size_t>(call.result);
      lastByte = i + 1 < calls.size() ? calls[i + 1].start : terminal.now();
    }
  }
  Expect(terminal.streamRead - streamBefore == taken, "the line gives what the reads took");
  CheckEnding(calls, total, received.has_value(), error);
  if (!received) return;
  Expect(*received == taken, "a read returns every byte it took");
  for (std::size_t i = 0; i < taken; ++i)
    Expect(data[i] == ScriptedTerminal::StreamByte(streamBefore + i),
           "the bytes come in order, none invented");
  // A short read is allowed once the total time is over, or when at least one byte came and the
  // interval has passed since the last one.
  if (taken < count) {
    const auto now = terminal.now();
    Expect(now >= total ||
               (taken > 0 && now >= lastByte + std::chrono::milliseconds(timeouts.readInterval)),
           "a read stops short only at its time");
  }
}

}  // namespace

void CheckTerminalLoop(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  // A braced list takes its bytes in order.
  const PortTimeouts timeouts =
      terminal::Timeouts({input.Byte(), input.Byte(), input.Byte(), input.Byte(), input.Byte()});
  // Transfers and the terminal's steps draw on the same input, so their bytes interleave in the
  // order the calls ask for them. When the input runs out the terminal gets no step, and the line
  // goes quiet.
  ScriptedTerminal terminal([&input]() -> std::optional<ScriptedTerminal::Step> {
    if (input.empty()) return std::nullopt;
    const std::uint8_t outcome = input.Byte();
    // The outcome byte is read before the call is made, so the time byte follows it.
    return terminal::DecodeStep(outcome, input.Byte());
  });
  while (!input.empty()) {
    const std::uint8_t transfer = input.Byte();
    // The low seven bits give one less than the byte count, so counts run from 1 to 128: 0x85 is a
    // write of 6 bytes and 0x00 a read of 1.
    const std::size_t count = 1 + (transfer & ~terminal::kWrite);
    if (transfer & terminal::kWrite)
      CheckWrite(terminal, timeouts, count, static_cast<std::uint8_t>(terminal.calls.size()));
    else
      CheckRead(terminal, timeouts, count);
  }
}

}  // namespace q6::fuzz
