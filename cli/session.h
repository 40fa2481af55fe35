#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/exit_code.h"
#include "cli/json.h"
#include "cli/terminal.h"
#include "cli/terminal_dialogs.h"
#include "core/shell/application.h"

namespace q6::cli {

class Session;

// What one command does with the window once the dimmer is connected.
class CommandRun {
 public:
  virtual ~CommandRun() = default;
  // Before the link is opened: what the command needs of the window and of its files. False
  // when it has ended the session.
  virtual bool prepare(Session&) { return true; }
  // The dimmer has been identified and read, and the window shows it.
  virtual void online(Session& session) = 0;
  // After every tick of the sequencer from then on, until the command ends the session.
  virtual void afterTick(Session&) {}
  // A stop signal came: the command breaks off, unless it was meant to run until one.
  virtual void interrupted(Session& session);
  // The command writes its results as they come, not as one report at the end.
  virtual bool streams() const { return false; }
};

// The window model run without a window, for one command: it presses the window's buttons and
// menu commands and follows the sequencer's ticks until the command is done, then closes the
// connection. The ticks come from whoever drives the window's timers.
class Session {
 public:
  Session(Application& app, TerminalDialogs& dialogs, Terminal& terminal, std::ostream& out,
          const WallClock& clock, const Invocation& invocation);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Creates the window, applies the language, the password and the port, and switches on.
  void start();
  // A stop signal.
  void interrupt();
  bool finished() const { return exitCode_.has_value(); }
  ExitCode exitCode() const { return exitCode_.value_or(ExitCode::Failed); }
  // Called once, when the session has ended.
  std::function<void()> onFinished;

  // For the commands.
  TForm1& form() { return app_.form1(); }
  const Invocation& invocation() const { return invocation_; }
  TerminalDialogs& dialogs() { return dialogs_; }
  const WallClock& clock() const { return clock_; }
  std::ostream& out() { return out_; }
  // What the command reports at its end, as text or as JSON.
  JsonObject& report() { return report_; }
  // Tells the user a text of the window's text table in the chosen language, "%1" replaced by
  // `value`.
  void say(int row, std::string_view value = {});
  // How many messages have been shown so far; a later count tells that the window complained.
  std::size_t messageCount() const { return terminal_.messages().size(); }
  // Ends the session: the connection is closed and the report written.
  void finish(ExitCode code);

 private:
  void afterTick();
  void wentOffline();
  void applyLanguage();
  bool applyPassword();
  void choosePort();
  bool identified();
  void writeReport(ExitCode code);
  std::string text(int row, std::string_view value) const;

  Application& app_;
  TerminalDialogs& dialogs_;
  Terminal& terminal_;
  std::ostream& out_;
  const WallClock& clock_;
  Invocation invocation_;
  std::unique_ptr<CommandRun> command_;
  JsonObject report_;
  bool online_ = false;
  std::optional<ExitCode> exitCode_;
  Control::ObserverId progressObserver_ = 0;
};

}  // namespace q6::cli
