#include "app/shown_probe.h"
#include "core/shell/application.h"
#include "platform/instance/single_instance.h"
#include "platform/serial/qt_executor.h"
#include "platform/serial/serial_devices.h"
#include "platform/serial/tcp_network_probe.h"
#include "platform/shell/qt_platform.h"
#include "platform/signals/termination_signals.h"
#include "platform/system/system_adapters.h"
#include "ui/guarded_application.h"
#include "ui/windows.h"

int main(int argc, char* argv[]) {
  const QString title = QStringLiteral("quenDARIS6");
  q6::ui::GuardedApplication qapp(argc, argv, title);
  // The desktop entry's name: a Wayland desktop finds the window's entry and icon by it.
  QGuiApplication::setDesktopFileName(QStringLiteral("quendaris6"));

  // A logout, a shutdown or Ctrl+C ends the program as closing its window does: the settings are
  // saved and the port is closed. Taken over before the program can be found running, so that no
  // request finds it without: dialogs still open end, and during start-up, while the window model
  // is still being made, the window closes once start-up is done.
  q6::ui::Windows* shown = nullptr;
  const q6::platform::TerminationSignals termination([&shown] {
    if (shown) shown->main().close();
    QApplication::exit(0);
  });
  q6::platform::SingleInstance instance(QStringLiteral("VRKA3000"));
  if (instance.handOverOrRun() == q6::platform::SingleInstance::Launch::HandedOver) return 0;

  q6::ui::Windows windows;
  q6::platform::QtScreenMetrics screen(windows.main());
  q6::platform::QtDialogs dialogs(
      windows.main(), title, [&windows](const q6::Form& form) { return windows.dialogFor(form); });
  q6::platform::QtWallClock clock;
  q6::platform::QtUserLocale locale;
  const q6::platform::SystemAdapters system = q6::platform::MakeSystemAdapters();
  q6::QtExecutor executor(windows.main());
  q6::ShellFolders& folders = *system.folders;
  q6::SerialPortFactory& ports = *system.ports;
  q6::SystemSerialDevices devices;
  q6::TcpNetworkProbe network;
  q6::PlatformServices services{folders, screen,   dialogs, clock,  locale,
                                ports,   executor, devices, network};

  q6::Application app(services);
  q6::ui::WindowBindings bindings(windows, app);
  instance.onRestore([&windows] { windows.main().restore(); });

  // The event loop guards what it dispatches; what runs before it is guarded here.
  qapp.run([&app] { app.Start(); });
  if (termination.received()) {
    windows.main().close();
    return 0;
  }
  shown = &windows;
  QuitWhenShownIfAsked(windows.main());
  windows.showMain();
  qapp.run([&app] { app.form1().FormShow(); });
  return QApplication::exec();
}
