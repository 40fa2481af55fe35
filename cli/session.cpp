#include "cli/session.h"

#include <algorithm>

#include "cli/command_runs.h"
#include "cli/messages.h"

namespace q6::cli {

void CommandRun::interrupted(Session& session) {
  session.say(kRowInterrupted);
  session.finish(ExitCode::Interrupted);
}

Session::Session(Application& app, TerminalDialogs& dialogs, Terminal& terminal, std::ostream& out,
                 const WallClock& clock, const Invocation& invocation)
    : app_(app),
      dialogs_(dialogs),
      terminal_(terminal),
      out_(out),
      clock_(clock),
      invocation_(invocation),
      command_(MakeCommandRun(invocation)) {
  // The command follows each tick right after the sequencer has had it.
  Timer& timer = form().frame.SPStimer;
  timer.OnTimer.attach([this, tick = timer.OnTimer.detach()] {
    tick();
    afterTick();
  });
  ProgressBar& bar = form().comm.ProgressBar_EEP;
  progressObserver_ = bar.observe([this, &bar](Property property) {
    if (property == Property::Value) terminal_.progress(bar.position());
  });
}

Session::~Session() { form().comm.ProgressBar_EEP.unobserve(progressObserver_); }

void Session::start() {
  app_.Start();
  applyLanguage();
  if (!applyPassword()) return;
  choosePort();
  if (!command_->prepare(*this)) return;
  dialogs_.answerConfirmations(invocation_.overwrite);
  form().comm.BtComActivate.click();
}

void Session::applyLanguage() {
  TForm1& window = form();
  std::string code = invocation_.language.empty() ? window.LanguageCode : invocation_.language;
  // Without a stored choice the window would ask; its own default is German.
  if (std::ranges::find(kLanguageCodes, code) == kLanguageCodes.end()) code = "ger";
  window.LanguageCode = code;
  window.SelectStartupLanguage();
}

bool Session::applyPassword() {
  if (!invocation_.password) return true;
  dialogs_.answerPassword(*invocation_.password);
  form().frame.MenuePasswort1.click();
  if (form().PasswordLevel > 0) return true;
  say(kRowWrongPassword);
  finish(ExitCode::BadInput);
  return false;
}

// A port the window's list does not hold, a device path for one, joins the list as a user's
// own entry would.
void Session::choosePort() {
  const std::string port = invocation_.port.empty() ? form().ComPort : invocation_.port;
  ComboBox& choice = form().comm.CbComPort;
  std::vector<std::string> items = choice.items();
  auto index = std::ranges::find(items, port) - items.begin();
  if (index == static_cast<std::ptrdiff_t>(items.size())) {
    items.push_back(port);
    choice.setItems(items);
  }
  choice.setItemIndex(static_cast<int>(index));
}

bool Session::identified() {
  const TForm1& window = form();
  return window.EepSynchron && !window.HardwareTestRequest && !window.EepReadRequest;
}

void Session::afterTick() {
  if (finished()) return;
  TForm1& window = form();
  if (!window.sio_started) {
    wentOffline();
    return;
  }
  if (online_) {
    command_->afterTick(*this);
  } else if (identified()) {
    online_ = true;
    command_->online(*this);
  }
  // Every state of the sequencer that waits keeps a timer running; none running while the
  // command is not done would leave it waiting for ever.
  if (!finished() && !window.frame.SPStimer.enabled() &&
      !window.errmem.ErrMemClearTimer.enabled()) {
    say(kRowStalled);
    finish(ExitCode::Failed);
  }
}

// The window has told why: a refused dimmer (older hardware, another product generation, another
// protocol) or a link that failed.
void Session::wentOffline() {
  const TForm1& window = form();
  const bool refused = window.hw_old || window.Info.VersionOld || dialogs_.errorShown();
  finish(refused ? ExitCode::Refused : ExitCode::LinkError);
}

void Session::interrupt() {
  if (!finished()) command_->interrupted(*this);
}

std::string Session::text(int row, std::string_view value) const {
  std::string text = app_.form1().GetInfoString(row);
  if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

void Session::say(int row, std::string_view value) { terminal_.message(text(row, value)); }

void Session::finish(ExitCode code) {
  if (finished()) return;
  exitCode_ = code;
  form().ClosePortAndGoOffline();
  terminal_.progress(0);
  writeReport(code);
  if (onFinished) onFinished();
}

void Session::writeReport(ExitCode code) {
  if (!invocation_.json) {
    out_ << ToText(report_) << std::flush;
    return;
  }
  // A command that wrote its results line by line ends without a summary, unless it failed.
  if (command_->streams() && code == ExitCode::Done) return;
  JsonObject object;
  object.add("command", std::string(CommandName(invocation_.command)))
      .add("ok", code == ExitCode::Done)
      .add("outcome", OutcomeName(code));
  for (const auto& [key, value] : report_.members()) object.add(key, value);
  JsonArray messages;
  for (const std::string& message : terminal_.messages()) messages.emplace_back(message);
  object.add("messages", std::move(messages));
  out_ << ToJson(object) << '\n' << std::flush;
}

}  // namespace q6::cli
