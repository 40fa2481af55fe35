/*
 * Builds the program in this process with dialogs that print and collect messages instead of
 * showing them. It drives the program by running nested Qt event loops, either for a fixed time or
 * until a condition holds. observeTicks wraps the poll timer's handler so that observers see the
 * state from before each tick.
 */
#include "bench/support/program_under_bench.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace q6::bench {

void CountingDialogs::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "message: %s\n", text.c_str());
  messages.push_back(text);
}

bool CountingDialogs::Confirm(const std::string& text) {
  ShowMessage("confirmation: " + text);
  // Every confirmation is declined, after being recorded as a message.
  return false;
}

ProgramUnderBench::ProgramUnderBench() {
  app_.Start();
  windows_.showMain();
  form().FormShow();
}

bool ProgramUnderBench::goLive(const std::vector<std::string>& dimmerOptions, int limitMs) {
  dimmer_.emplace(Q6_DIMMER_PROGRAM, form().PathSetup, "COM1", dimmerOptions);
  if (!dimmer_->ready()) return false;
  form().comm.BtComActivate.click();
  serveUntil(
      [this] {
        // Stops early on any message, since goLive then returns false anyway.
        return (form().EepSynchron && form().RamRData[0].Value != 0) || !messages().empty();
      },
      limitMs);
  return form().EepSynchron && form().RamRData[0].Value != 0 && messages().empty();
}

void ProgramUnderBench::switchOnAgain() {
  if (!form().sio_started) form().comm.BtComActivate.click();
}

void ProgramUnderBench::serveFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

bool ProgramUnderBench::serveUntil(const std::function<bool()>& done, int limitMs) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  check.start(20);
  loop.exec();
  // The condition is checked once more after the loop, so a limit that fires just as the condition
  // turns true still returns true.
  return done();
}

void ProgramUnderBench::observeTicks(std::function<void(const Tick&)> observer) {
  Timer& timer = form().frame.SPStimer;
  // Takes the timer's current handler out and attaches a wrapper in its place. The wrapper
  // snapshots SioState and DataError, runs the old handler, then calls the observer. A second call
  // wraps this wrapper in turn.
  timer.OnTimer.attach([this, handler = timer.OnTimer.detach(), observer = std::move(observer)] {
    const Tick tick{form().SioState, form().link.DataError};
    handler();
    observer(tick);
  });
}

}  // namespace q6::bench
