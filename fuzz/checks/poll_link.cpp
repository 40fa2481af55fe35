// The poll state machine with its serial worker against a dimmer that answers whatever the input
// says. The first two bytes are clicks of the user (the button in the low three bits, the tick
// in the high five); the third is the number of line events, three bytes each, that follow; the
// rest is the dimmer's script (see scripted_peer.h). Every transfer must end, a fault must be
// answered (see Fault), and a dimmer that has fallen silent must end the connection after a few
// transfers. The script lasts for up to four switch-ons, each with a bounded number of ticks.

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

#include "fuzz/checks/checks.h"
#include "fuzz/checks/scripted_peer.h"
#include "fuzz/fuzz_program.h"

namespace q6::fuzz {
namespace {

constexpr int kConnections = 4;
constexpr int kTicksPerConnection = 400;
// Six failed log-ons, a stale answer caught by its echo, and a second switch-on by a click.
constexpr unsigned kTransfersOnceSilent = 20;
constexpr const char* kDataError = "       COM Data-Error!       ";

struct Click {
  Button* button;
  int tick;
};

Click ClickOf(TForm1& form, std::uint8_t code) {
  Button* const buttons[] = {nullptr,
                             &form.comm.uC_read_bt,
                             &form.comm.uC_send_bt,
                             &form.pcClock.clk_bt,
                             &form.errmem.err_mem_read_bt,
                             &form.errmem.err_mem_clear_bt,
                             &form.modes.BtWrKalPdc,
                             &form.comm.BtComActivate};
  return {buttons[code & 7], code >> 3};
}

// The worker runs each transfer within its request (see FuzzProgram), so one still pending
// afterwards never ends.
void ExpectIdle(const LinkState& link) {
  Expect(!link.anmeldung && !link.running, "every transfer finishes");
}

// What an input leaves behind goes with it, so the next meets the program as a fresh one would
// and runs alike whichever ran before it: the port kept open (it holds the input's script) and
// what the connections kept for the next one, the progress of its transfers still waiting, and
// their count.
void Forget(FuzzProgram& program) {
  program.form().ForgetConnections();
  program.form().link.TransferNumber = 0;
  program.platform.executor.dropPending();
}

// One tick of whichever timer runs; false when both are stopped and the machine rests.
bool Tick(TForm1& form) {
  if (form.frame.SPStimer.enabled()) {
    form.frame.SPStimer.fire();
    return true;
  }
  if (form.errmem.ErrMemClearTimer.enabled()) {
    form.errmem.ErrMemClearTimer.fire();
    return true;
  }
  return false;
}

// The program and what it has been told since a fault of the line.
class Observer {
 public:
  Observer(const TForm1& form, const std::vector<std::string>& messages)
      : form_(form), messages_(messages) {}

  void noteFault(Fault fault) {
    fault_ = fault;
    reported_ = std::ranges::count(messages_, kDataError);
  }
  // After the tick that found the link on (`onAtTick`) or a switch-off.
  void expectAnswered(bool onAtTick) const {
    const auto reports = std::ranges::count(messages_, kDataError) - reported_;
    if (fault_ == Fault::None) return;
    if (fault_ == Fault::KeptPortLost && onAtTick) {
      Expect(form_.sio_started && form_.SioState == 0 && reports == 0,
             "a kept port lost at its first transfer is opened afresh without a word");
      return;
    }
    Expect(!form_.sio_started && reports == 1,
           "a fault takes the link offline with exactly one data error");
  }
  // The user may switch off and on again within a tick: the switch-off answers the fault, and
  // the new connection starts without it.
  void expectAnsweredBeforeSwitchOn() {
    expectAnswered(false);
    noteFault(Fault::None);
  }

 private:
  const TForm1& form_;
  const std::vector<std::string>& messages_;
  Fault fault_ = Fault::None;
  std::ptrdiff_t reported_ = 0;
};

}  // namespace

void CheckPollLink(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return;
  const std::size_t events = std::min<std::size_t>(3 * data[2], size - 3);
  Script script({data + 3, events}, {data + 3 + events, size - 3 - events});
  std::atomic<Fault> fault{Fault::None};
  std::atomic<unsigned> switchOns{0};
  FuzzProgram& program = SharedProgram();
  TForm1& form = program.form();
  program.platform.makePort = [&] {
    return std::make_unique<ScriptedPort>(script, form.link, fault, switchOns);
  };
  Observer observer(form, program.platform.messages);
  const auto click = [&](Button& button) {
    const bool wasOn = form.sio_started;
    if (!wasOn) observer.expectAnsweredBeforeSwitchOn();
    button.click();
    if (!wasOn && form.sio_started) ++switchOns;
  };
  const Click clicks[] = {ClickOf(form, data[0]), ClickOf(form, data[1])};

  for (int connection = 0; connection < kConnections && (connection == 0 || !script.silent());
       ++connection) {
    click(form.comm.BtComActivate);
    std::optional<unsigned> silentFrom;
    for (int tick = 0; tick < kTicksPerConnection; ++tick) {
      ExpectIdle(form.link);
      if (script.silent() && !silentFrom) silentFrom = form.link.TransferNumber;
      if (silentFrom)
        Expect(form.link.TransferNumber - *silentFrom <= kTransfersOnceSilent,
               "a silent dimmer ends the connection");
      program.platform.executor.runPending();
      observer.noteFault(fault.exchange(Fault::None));
      for (const auto& [button, at] : clicks)
        if (at == tick && button && button->enabled()) click(*button);
      const bool onAtTick = form.sio_started;
      const bool ticked = Tick(form);
      observer.expectAnswered(onAtTick);
      if (!ticked) break;
    }
    // A fault in the last transfer is the switch-off's to report.
    ExpectIdle(form.link);
    observer.noteFault(fault.exchange(Fault::None));
    if (form.sio_started) click(form.comm.BtComActivate);
    observer.expectAnswered(false);
  }
  Forget(program);
}

}  // namespace q6::fuzz
