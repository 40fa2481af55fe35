// quendaris6-cli: the program's window model without a window, for production lines and scripts.

#include <QCoreApplication>
#include <QObject>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/headless_platform.h"
#include "cli/session.h"
#include "cli/standard_error.h"
#include "platform/serial/qt_executor.h"
#include "platform/serial/serial_devices.h"
#include "platform/serial/tcp_network_probe.h"
#include "platform/shell/qt_platform.h"
#include "platform/signals/termination_signals.h"
#include "platform/system/system_adapters.h"
#include "platform/timers/qt_timer_driver.h"

int main(int argc, char* argv[]) {
  using namespace q6;
  // Only the arguments after the program name are parsed.
  const cli::ParsedCommandLine parsed =
      cli::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // Help goes to standard output and exits with 0 before any Qt object exists.
  if (!parsed.help.empty()) {
    std::cout << parsed.help;
    return 0;
  }
  if (!parsed.invocation) {
    // A command line that cannot be used ends with the BadInput status, 2.
    std::cerr << "quendaris6-cli: " << parsed.error << "\nTry quendaris6-cli --help.\n";
    return static_cast<int>(cli::ExitCode::BadInput);
  }

  // The serial port and the event loop need no more than the core application.
  QCoreApplication qapp(argc, argv);
  const platform::SystemAdapters system = platform::MakeSystemAdapters();
  platform::QtWallClock clock;
  platform::QtUserLocale userLocale;
  cli::ScriptLocale locale(userLocale);
  cli::NoScreen screen;
  // Messages go to standard error, so standard output carries only the results and the report.
  cli::Terminal terminal(std::cerr, cli::StandardErrorIsTerminal());
  cli::TerminalDialogs dialogs(terminal);
  QObject userInterfaceThread;
  QtExecutor executor(userInterfaceThread);
  // The port window is the window's alone; the services are whole all the same.
  SystemSerialDevices devices;
  TcpNetworkProbe network;
  PlatformServices services{*system.folders, screen,   dialogs, clock,  locale,
                            *system.ports,   executor, devices, network};

  Application app(services);
  cli::Session session(app, dialogs, terminal, std::cout, clock, *parsed.invocation);
  std::vector<std::unique_ptr<platform::QtTimerDriver>> timers;
  // Each of the window's timer controls gets a Qt driver, and these drivers produce the ticks the
  // session follows; the vector keeps them alive until main returns.
  for (Control* control : app.form1().controls())
    if (control->kind() == ControlKind::Timer)
      timers.push_back(std::make_unique<platform::QtTimerDriver>(static_cast<Timer&>(*control)));
  // A stop signal lets the running command decide how to end.
  const platform::TerminationSignals termination([&session] { session.interrupt(); });
  // Ending the session quits the event loop, so main can return the exit code.
  session.onFinished = [] { QCoreApplication::exit(0); };

  session.start();
  // start can already finish the session, for example through a wrong password or an existing
  // output file. An exit requested before the loop runs does nothing in Qt, so the loop is entered
  // only while the session is still open.
  if (!session.finished()) QCoreApplication::exec();
  // A session that never finished reports Failed.
  return static_cast<int>(session.exitCode());
}
