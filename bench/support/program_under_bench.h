#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/line_watch.h"
#include "core/shell/application.h"
#include "platform/serial/qt_executor.h"
#include "platform/serial/qt_serial_port.h"
#include "platform/serial/serial_devices.h"
#include "platform/serial/tcp_network_probe.h"
#include "platform/shell/qt_platform.h"
#include "sim/dimmer_process.h"
#include "ui/windows.h"

namespace q6::bench {

// Messages are counted, not shown: a modal box would stall the loop being measured, and any
// message during a benchmark is a fault.
class CountingDialogs final : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text, const std::string&) override { ShowMessage(text); }
  void ShowModal(Form& window) override { ShowMessage("modal window " + window.name()); }
  std::optional<std::string> InputPassword(const std::string&, const std::string&,
                                           const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFileName(const SaveFileRequest&) override { return {}; }
  // The file a benchmark opens, or a cancelled dialog.
  std::optional<std::string> OpenFileName(const SaveFileRequest&) override { return openAnswer; }
  bool Confirm(const std::string& text) override;

  std::vector<std::string> messages;
  std::optional<std::string> openAnswer;
};

// The program's windows, window models and serial adapter, built as app/main.cpp builds them, in
// this process and offscreen; only the dialogs differ, and the serial ports are watched. It talks
// to quendaris-dimmer on a pseudo-terminal.
class ProgramUnderBench {
 public:
  ProgramUnderBench();

  // Starts the dimmer with `dimmerOptions`, switches communication on and serves the event loop
  // until the EEPROM image and a RAM block are in; false when that does not happen within
  // `limitMs`.
  bool goLive(const std::vector<std::string>& dimmerOptions = {"--wire-baud", "38400"},
              int limitMs = 30000);
  // Switches communication on again after the link went offline, with the dimmer that runs.
  void switchOnAgain();
  // Serves the event loop for `ms` milliseconds.
  static void serveFor(int ms);
  // Serves the event loop until `done` holds, looking every 20 ms; false when it still does not
  // after `limitMs`.
  static bool serveUntil(const std::function<bool()>& done, int limitMs);

  TForm1& form() { return app_.form1(); }
  TTrendForm& trendForm() { return app_.trendForm(); }
  CountingDialogs& dialogs() { return dialogs_; }
  const std::vector<std::string>& messages() const { return dialogs_.messages; }
  void forgetMessages() { dialogs_.messages.clear(); }
  const LineWatch& line() const { return ports_; }
  // What a tick of the poll timer started from; a data error is gone once the tick has run.
  struct Tick {
    int stateBefore;
    bool dataErrorBefore;
  };
  // Runs `observer` after every tick of the poll timer.
  void observeTicks(std::function<void(const Tick&)> observer);

 private:
  ui::Windows windows_;
  platform::QtShellFolders folders_;
  platform::QtScreenMetrics screen_{windows_.main()};
  CountingDialogs dialogs_;
  platform::QtWallClock clock_;
  platform::QtUserLocale locale_;
  LineWatch ports_;
  QtExecutor executor_{windows_.main()};
  SystemSerialDevices devices_;
  TcpNetworkProbe network_;
  PlatformServices services_{folders_, screen_,   dialogs_, clock_,  locale_,
                             ports_,   executor_, devices_, network_};
  Application app_{services_};
  ui::WindowBindings bindings_{windows_, app_};
  std::optional<sim::DimmerProcess> dimmer_;
};

}  // namespace q6::bench
