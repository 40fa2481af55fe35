// The port assignment window as the user meets it: opened from the menu, filled and confirmed
// through its widgets, its round trip measured beside the window against a server on this PC,
// and a running quendaris-dimmer's port kept from it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/shell/application.h"
#include "platform/serial/qt_executor.h"
#include "platform/serial/tcp_network_probe.h"
#include "platform/shell/qt_platform.h"
#include "sim/dimmer_process.h"
#include "support/fake_platform.h"
#include "ui/windows.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;

// The table shows this device's path in column 0 and its stable name in column 2, and picking its
// row puts the stable name into the device field.
const SerialDevice kFtdi{
    .path = "/dev/ttyUSB0",
    .stableName = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
    .description = "FT232R USB UART, FTDI, A50285BI"};

// The real windows and dialogs; message boxes are only recorded, so nothing waits on them.
class RecordingDialogs final : public platform::QtDialogs {
 public:
  using QtDialogs::QtDialogs;
  // Recording instead of showing a modal box keeps the test from blocking on a message.
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

class PortDialogTest : public ::testing::Test {
 protected:
  PortDialogTest() {
    // One device has no stable name and one has one, so both kinds appear in the device table.
    platform.serial.devices = {{.path = "/dev/ttyS0", .stableName = "", .description = "16550A"},
                               kFtdi};
    app.Start();
    windows.showMain();
  }
  TForm1& form() { return app.form1(); }
  QDialog& dialog() { return windows.portForm(); }
  template <typename T>
  T* widget(const char* name) {
    return dialog().findChild<T*>(name);
  }
  // Opens the window from the menu and runs `use` in it once it shows; the menu returns when the
  // window has been closed.
  void openFromMenu(const std::function<void()>& use) {
    bool used = false;
    // Because trigger() below only returns after the window is closed, the work inside the window
    // must be queued beforehand and run from the event loop while the window is open.
    QTimer::singleShot(0, &windows.main(), [this, &use, &used] {
      // qWaitFor keeps processing events for up to 10 s while polling.
      if (!QTest::qWaitFor([this] { return dialog().isVisible(); }, 10000)) {
        ADD_FAILURE() << "the port window did not show";
        return;
      }
      use();
      used = true;
      // However the use ended, the window closes.
      if (dialog().isVisible()) dialog().reject();
    });
    windows.main().findChild<QAction*>("MpPortZuordnung")->trigger();
    EXPECT_TRUE(used);
  }
  void click(const char* button) { QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton); }
  void clickCell(const char* table, int row, int column) {
    auto* grid = widget<QTableWidget>(table);
    // The click goes to the centre of the cell's rectangle, given in viewport coordinates.
    const QRect cell = grid->visualItemRect(grid->item(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  void typeInto(const char* edit, const QString& text) {
    auto* field = widget<QLineEdit>(edit);
    // Selecting all and deleting clears the old text, so the typed text replaces it instead of
    // being appended.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
  QString cell(const char* table, int row, int column) {
    const QTableWidgetItem* item = widget<QTableWidget>(table)->item(row, column);
    // A cell with no item reads as an empty string.
    return item ? item->text() : QString();
  }

  // Members are built in declaration order, so windows exists before the screen, dialogs and
  // executor that use windows.main(), and app exists before bindings.
  ui::Windows windows;
  test::FakePlatform platform;
  platform::QtScreenMetrics screen{windows.main()};
  RecordingDialogs dialogs{windows.main(), QStringLiteral("quenDARIS6"),
                           [this](const Form& window) { return windows.dialogFor(window); }};
  QtExecutor executor{windows.main()};
  TcpNetworkProbe network;
  // The fake platform fills several roles, and its serial part provides the device list set in the
  // constructor.
  PlatformServices services{platform, screen,   dialogs,         platform, platform,
                            platform, executor, platform.serial, network};
  Application app{services};
  ui::WindowBindings bindings{windows, app};
};

TEST_F(PortDialogTest, OpenedFromTheMenuItAssignsAnAdapterThroughItsWidgets) {
  openFromMenu([this] {
    EXPECT_EQ(cell("StgGeraete", 2, 0).toStdString(), kFtdi.path);
    EXPECT_EQ(cell("StgGeraete", 2, 2).toStdString(), kFtdi.stableName);
    clickCell("StgGeraete", 2, 1);
    EXPECT_EQ(widget<QLineEdit>("EdGeraet")->text().toStdString(), kFtdi.stableName);

    auto* port = widget<QComboBox>("CbComName");
    port->setFocus();
    // Two presses of Down move the selection to COM3.
    QTest::keyClick(port, Qt::Key_Down);
    QTest::keyClick(port, Qt::Key_Down);
    EXPECT_EQ(port->currentText(), "COM3");
    typeInto("EdLeseTimeout", "120");
    EXPECT_EQ(widget<QLabel>("LbWartezeit")->text(),
              "Antwortet der Dimmer nicht, kommt \"COM Data-Error!\" nach 7,3 s");
    click("BtZuordnen");
    // The new assignment appears in row 3 with the stable name in column 2 and the read timeout in
    // column 1.
    EXPECT_EQ(cell("StgPorts", 3, 2).toStdString(), kFtdi.stableName);
    EXPECT_EQ(cell("StgPorts", 3, 1), "120");
    EXPECT_TRUE(widget<QPushButton>("BtEntfernen")->isEnabled());

    // A port's row brings its entry back into the fields.
    clickCell("StgPorts", 1, 2);
    EXPECT_EQ(port->currentText(), "COM1");
    EXPECT_EQ(widget<QLineEdit>("EdGeraet")->text(), "");
    clickCell("StgPorts", 3, 0);
    EXPECT_EQ(widget<QLineEdit>("EdLeseTimeout")->text(), "120");
    click("BtSchliessen");
    EXPECT_FALSE(dialog().isVisible());
  });
  EXPECT_FALSE(app.portForm().visible());
  // The assignment is stored in the setup directory with the stable name and the typed timeout.
  EXPECT_EQ(ResolvePort("COM3", form().PathSetup),
            (PortEntry{.device = kFtdi.stableName, .readTimeout = 120}));
  EXPECT_TRUE(dialogs.messages.empty()) << ::testing::PrintToString(dialogs.messages);
}

TEST_F(PortDialogTest, TheRoundTripIsMeasuredBesideTheWindow) {
  QTcpServer server;
  // The server listens on a free local port; the test only needs the connection to be accepted.
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  openFromMenu([this, &server] {
    // Measuring stays disabled until a device address has been entered.
    EXPECT_FALSE(widget<QPushButton>("BtMessen")->isEnabled());
    typeInto("EdGeraet", QStringLiteral("tcp://127.0.0.1:%1").arg(server.serverPort()));
    ASSERT_TRUE(widget<QPushButton>("BtMessen")->isEnabled());
    click("BtMessen");
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return widget<QLineEdit>("EdLeseTimeout")->text() == "200"; }, 20000));
    EXPECT_TRUE(widget<QLabel>("LbMessung")->text().startsWith("Umlaufzeit: "))
        << widget<QLabel>("LbMessung")->text().toStdString();
    EXPECT_TRUE(widget<QPushButton>("BtMessen")->isEnabled());

    // Nothing listens any more: the measurement says so.
    const quint16 gone = server.serverPort();
    // Closing the server and reusing its port number leaves an address that nothing answers.
    server.close();
    typeInto("EdGeraet", QStringLiteral("tcp://127.0.0.1:%1").arg(gone));
    click("BtMessen");
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return widget<QLabel>("LbMessung")->text().startsWith("Keine Verbindung"); },
        20000))
        << widget<QLabel>("LbMessung")->text().toStdString();
  });
}

TEST_F(PortDialogTest, ARunningQuendarisDimmerKeepsItsPorts) {
  sim::DimmerProcess terminal(Q6_DIMMER_PROGRAM, form().PathSetup, "COM1");
  // One dimmer runs on a pseudo-terminal as COM1, and the other listens on TCP as COM2.
  sim::DimmerProcess listening(Q6_DIMMER_PROGRAM, form().PathSetup, "COM2", {"--listen", "0"});
  ASSERT_TRUE(terminal.ready());
  ASSERT_TRUE(listening.ready());
  TPortForm& ports = app.portForm();
  ports.Open(form().PathSetup, "COM1");
  const std::string entry1 = ResolvePort("COM1", form().PathSetup).device;
  const std::string entry2 = ResolvePort("COM2", form().PathSetup).device;
  EXPECT_TRUE(entry2.starts_with("tcp://127.0.0.1:")) << entry2;
  // Each port gets one assign and one remove, and each of them is refused with a message, which
  // gives the four messages checked below.
  for (int port : {1, 2}) {
    ports.CbComName.pick(port - 1);
    ports.EdGeraet.setText("/dev/ttyUSB0");
    ports.BtZuordnen.click();
    ports.BtEntfernen.click();
  }
  ASSERT_EQ(dialogs.messages.size(), 4U);
  for (const std::string& message : dialogs.messages)
    EXPECT_TRUE(message.starts_with("Dieser Port gehört einem laufenden simulierten Dimmer"))
        << message;
  // Neither entry changed, so the refusals left the dimmers' ports untouched.
  EXPECT_EQ(ResolvePort("COM1", form().PathSetup).device, entry1);
  EXPECT_EQ(ResolvePort("COM2", form().PathSetup).device, entry2);
  EXPECT_EQ(ports.StgPorts.cell(2, 1), entry1 + " (simulierter Dimmer)");
}

}  // namespace
}  // namespace q6
