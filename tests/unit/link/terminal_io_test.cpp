/*
 * Checks ReadTerminal and WriteTerminal against a ScriptedTerminal that plays back steps, one per
 * system call. Each step says whether bytes moved, the call was interrupted, would block, waited
 * quietly, hung up, broke or failed, and how long it took. For each script the tables fix three
 * things: the count of bytes moved (or an empty result with its error number), and how many steps
 * were used. That last count catches a loop that stops too early as well as one that retries too
 * often. Read cases also check that the bytes landed in stream order.
 */
#include "core/link/terminal_io.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "support/scripted_terminal.h"

namespace q6 {
namespace {

using namespace std::chrono_literals;
using test::ScriptedTerminal;
using Outcome = ScriptedTerminal::Outcome;
using Step = ScriptedTerminal::Step;

// The link's transfer timeouts with a read timeout of 200 ms: five bytes may take 205 ms to read
// and 70 ms to write.
constexpr PortTimeouts kTimeouts{.readInterval = 250,
                                 .readTotalPerByte = 1,
                                 .readTotalConstant = 200,
                                 .writeTotalPerByte = 10,
                                 .writeTotalConstant = 20};
// Every transfer here asks for this many bytes, the count the timeout comment above is worked for.
constexpr std::size_t kCount = 5;

// The int is a byte count for a move, whether bytes remain readable for a hang-up (0 for none),
// and the error number for a failure. `takes` is how long the step lasts.
Step Moves(int bytes = 1, std::chrono::microseconds takes = 0us) {
  return {Outcome::Moves, bytes, takes};
}
Step Does(Outcome outcome, int amount = 1, std::chrono::microseconds takes = 0us) {
  return {outcome, amount, takes};
}

struct Case {
  const char* what;
  std::vector<Step> steps;
  // The bytes read or written; empty when the port has failed, with `error`.
  std::optional<std::size_t> result;
  int error = 0;
  // The system calls made: the steps past them are never asked for.
  std::size_t calls = 0;
  PortTimeouts timeouts = kTimeouts;
};

struct Line {
  // The terminal pulls steps one at a time from `script` and gets nullopt once it is empty. The
  // lambda holds `this`, so a Line must be used where it was built. `script` is declared first, so
  // it exists before the terminal can ask.
  explicit Line(const std::vector<Step>& steps)
      : script(steps.begin(), steps.end()), terminal([this]() -> std::optional<Step> {
          if (script.empty()) return std::nullopt;
          const Step step = script.front();
          script.pop_front();
          return step;
        }) {}

  std::deque<Step> script;
  ScriptedTerminal terminal;
  // Set to the error number when the call fails; stays 0 otherwise.
  int error = 0;
};

TEST(TerminalRead, EndsWithTheBytesOrTheTimeAndFailsOnlyOnABrokenLine) {
  // Interruptions and would-block results are retried while time remains. A quiet wait ends the
  // read with whatever came, possibly nothing. Once the total time is past, a step that brings
  // nothing ends the read, yet bytes read past it are kept. Only end of file, a hang-up with
  // nothing left, a descriptor error or a failed read give an empty result: EIO, or the read's own
  // error number.
  for (const Case& c : {
           // Read steps alternate between the wait for the descriptor and the read itself. Here
           // Moves() is a wait that finds it ready and Moves(5) reads all five bytes.
           Case{"all bytes at once", {Moves(), Moves(5)}, 5, 0, 2},
           Case{"short reads add up", {Moves(), Moves(2), Moves(), Moves(3)}, 5, 0, 4},
           Case{"an interrupted wait is waited again",
                {Does(Outcome::Interrupted), Moves(), Moves(5)},
                5,
                0,
                3},
           Case{"a wait the system could not start is waited again",
                {Does(Outcome::WouldBlock), Moves(), Moves(5)},
                5,
                0,
                3},
           Case{"interrupted and empty reads are read again",
                {Moves(), Does(Outcome::Interrupted), Moves(), Does(Outcome::WouldBlock), Moves(),
                 Moves(5)},
                5,
                0,
                6},
           Case{"a silent line gives nothing at the total time", {Does(Outcome::Quiet)}, 0, 0, 1},
           Case{"a pause after the first bytes ends the read",
                {Moves(), Moves(2), Does(Outcome::Quiet)},
                2,
                0,
                3},
           Case{"bytes that came before the total time are kept past it",
                {Moves(1, 300ms), Moves(2), Does(Outcome::Quiet)},
                2,
                0,
                3},
           Case{"a descriptor ready past the time without bytes ends the read",
                {Moves(1, 300ms), Does(Outcome::WouldBlock), Moves(), Does(Outcome::WouldBlock),
                 Moves(), Moves(5)},
                0,
                0,
                2},
           Case{"interruptions on and on end the read at its time",
                {Does(Outcome::Interrupted, 1, 100ms), Does(Outcome::Interrupted, 1, 150ms),
                 Does(Outcome::Interrupted), Moves(), Moves(5)},
                0,
                0,
                2},
           Case{"end of file is a broken line", {Moves(), Does(Outcome::HangsUp)}, {}, EIO, 2},
           Case{"a hang-up with nothing to read is a broken line",
                {Moves(), Moves(2), Does(Outcome::HangsUp, 0)},
                {},
                EIO,
                3},
           Case{"a hang-up with bytes still to read gives them first",
                {Does(Outcome::HangsUp, 1), Moves(5)},
                5,
                0,
                2},
           Case{"an error on the descriptor is a broken line", {Does(Outcome::Breaks)}, {}, EIO, 1},
           Case{"a failed read keeps its error number",
                {Moves(), Does(Outcome::Fails, EBADF)},
                {},
                EBADF,
                2},
           Case{"a hang-up after an empty read is no empty read",
                {Moves(), Does(Outcome::WouldBlock), Does(Outcome::HangsUp, 0)},
                {},
                EIO,
                3},
       }) {
    SCOPED_TRACE(c.what);
    Line line(c.steps);
    std::vector<std::uint8_t> data(kCount);
    const auto result = ReadTerminal(line.terminal, c.timeouts, data.data(), kCount, line.error);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.terminal.calls.size(), c.calls);
    // Only the first streamRead bytes were filled by the terminal; the rest of `data` stays as
    // allocated.
    for (std::size_t i = 0; i < line.terminal.streamRead; ++i)
      EXPECT_EQ(data[i], ScriptedTerminal::StreamByte(i)) << "byte " << i;
  }
}

TEST(TerminalRead, WaitsNoLongerThanTheTotalTimeAndOnceBytesCameTheInterval) {
  for (const int interval : {20, 250}) {
    SCOPED_TRACE(interval);
    Line line(
        {Moves(1, 100ms), Does(Outcome::WouldBlock), Moves(), Moves(2), Does(Outcome::Quiet)});
    std::vector<std::uint8_t> data(kCount);
    PortTimeouts timeouts = kTimeouts;
    timeouts.readInterval = interval;
    EXPECT_EQ(ReadTerminal(line.terminal, timeouts, data.data(), kCount, line.error), 2u);
    const auto& calls = line.terminal.calls;
    ASSERT_EQ(calls.size(), 5u);
    // The first wait gets the whole 205 ms. The third, after a wait that took 100 ms, gets the 105
    // ms left.
    EXPECT_EQ(calls[0].timeoutMs, 205);
    EXPECT_EQ(calls[2].timeoutMs, 105);
    // Once bytes have come, the wait is the interval cut to the time left: 20 ms for an interval
    // of 20, 105 ms for 250.
    EXPECT_EQ(calls[4].timeoutMs, std::min(interval, 105));
  }
}

TEST(TerminalWrite, EndsWithTheBytesOrTheTimeAndFailsOnlyOnABrokenLine) {
  for (const Case& c : {
           // The write is tried first, and a wait follows only a write that would block, so five
           // bytes at once take a single call. Running out of time after some bytes is still
           // success with the bytes moved so far. Only a failed write or a hang-up returns false.
           Case{"all bytes at once", {Moves(5)}, 5, 0, 1},
           Case{"partial writes add up",
                {Moves(2), Does(Outcome::WouldBlock), Moves(), Moves(3)},
                5,
                0,
                4},
           Case{"an interrupted write and wait are tried again",
                {Does(Outcome::Interrupted), Does(Outcome::Interrupted), Moves(), Moves(5)},
                5,
                0,
                4},
           Case{"a write that runs out of time is no failure",
                {Moves(2), Does(Outcome::WouldBlock), Does(Outcome::Quiet)},
                2,
                0,
                3},
           Case{"a descriptor ready past the time that takes nothing ends the write",
                {Moves(2, 100ms), Does(Outcome::WouldBlock), Moves(), Does(Outcome::WouldBlock),
                 Moves(), Moves(3)},
                2,
                0,
                2},
           Case{"a failed write keeps its error number", {Does(Outcome::Fails, EIO)}, {}, EIO, 1},
           Case{"a hang-up while waiting is a broken line",
                {Does(Outcome::WouldBlock), Does(Outcome::HangsUp, 0)},
                {},
                EIO,
                2},
       }) {
    SCOPED_TRACE(c.what);
    Line line(c.steps);
    std::vector<std::uint8_t> data{1, 2, 3, 4, 5};
    const bool written = WriteTerminal(line.terminal, c.timeouts, data.data(), kCount, line.error);
    EXPECT_EQ(written, c.result.has_value());
    if (c.result) {
      // On success the terminal must have received exactly the first *c.result bytes of `data`, in
      // order.
      EXPECT_EQ(
          line.terminal.written,
          std::vector<std::uint8_t>(data.begin(), data.begin() + static_cast<long>(*c.result)));
    }
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.terminal.calls.size(), c.calls);
  }
}

}  // namespace
}  // namespace q6
