/*
 * Drives the port-assignment window through an Application built on a fake platform, clicking its
 * controls as a user would. It checks the window's grids, edits, buttons and messages, and the
 * per-port entry files under the setup folder. The fixture builds the platform, services,
 * application and main form, gives the fake two serial devices, and starts the application before
 * any test opens the window from the options menu. The helpers read and write entry files through
 * PortEntryPath, so a test can seed an entry before opening and compare the saved text with
 * PortEntryText afterwards. A round-trip measurement reaches the window only after the fake
 * executor's waitForTask and runPending.
 */
#include "core/ports/port_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/link/com_port_device.h"
#include "core/shell/application.h"
#include "support/fake_platform.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// This device has a stable name, unlike kBuiltIn, so tests can tell which of a device's two names
// a picked row puts into the device edit.
const SerialDevice kFtdi{
    .path = "/dev/ttyUSB0",
    .stableName = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
    .description = "FT232R USB UART, FTDI, A50285BI"};
// The empty stableName makes picking this device fall back to its path.
const SerialDevice kBuiltIn{.path = "/dev/ttyS0", .stableName = "", .description = "16550A"};

// Fields are initialized in declaration order: services needs platform, app needs services, and
// form comes from app, so reordering the fields below would use objects not yet built.
class PortFormTest : public ::testing::Test {
 protected:
  // The devices are set before Start, so the first listing already holds both of them.
  PortFormTest() : services(platform.services()), app(services), form(app.form1()) {
    platform.serial.devices = {kBuiltIn, kFtdi};
    app.Start();
  }
  TPortForm& ports() { return app.portForm(); }
  fs::path setup() const { return form.PathSetup; }
  void open() { form.frame.MpPortZuordnung.click(); }
  // As the user picks a port in the window's list of ports.
  void choosePort(int number) { ports().CbComName.pick(number - 1); }
  // The default empty readTimeout also clears the timeout edit, which the window reads as the
  // default timeout.
  void type(const std::string& device, const std::string& readTimeout = {}) {
    ports().EdGeraet.setText(device);
    ports().EdLeseTimeout.setText(readTimeout);
  }
  // Row 0 of the ports grid is its heading, so row n belongs to COMn; its port, timeout and device
  // cells are joined with " | ".
  std::string row(int number) {
    const Grid& grid = ports().StgPorts;
    return grid.cell(0, number) + " | " + grid.cell(1, number) + " | " + grid.cell(2, number);
  }
  // The ports folder is created first because it may not exist yet; the binary stream keeps the
  // text byte for byte, so line endings survive.
  void writeEntry(const std::string& port, const std::string& text) {
    fs::create_directories(setup() / "ports");
    std::ofstream(PortEntryPath(setup(), port), std::ios::binary) << text;
  }
  std::string entryText(const std::string& port) {
    std::ostringstream text;
    text << std::ifstream(PortEntryPath(setup(), port), std::ios::binary).rdbuf();
    return text.str();
  }

  test::FakePlatform platform;
  PlatformServices services;
  Application app;
  TForm1& form;
  // Full paths on every system, as a device must be.
  const std::string adapter = (platform.dir.path() / "ttyUSB0").string();
  const std::string stableAdapter =
      (platform.dir.path() / "serial" / "by-id" / "usb-FTDI-if00-port0").string();
};

// Rows follow the order the fake lists its devices, under a heading row. After the list is
// emptied, the search button lists again and leaves only the heading and one notice row.
TEST_F(PortFormTest, OpensFromTheOptionsMenuWithTheDevicesThereNow) {
  open();
  EXPECT_EQ(platform.modalWindows, std::vector<std::string>{"PortForm"});
  const Grid& devices = ports().StgGeraete;
  ASSERT_EQ(devices.rowCount(), 3);
  EXPECT_EQ(devices.cell(0, 0), "Gerät");
  EXPECT_EQ(devices.cell(1, 0), "Beschreibung");
  EXPECT_EQ(devices.cell(2, 0), "Stabiler Name");
  EXPECT_EQ(devices.cell(0, 1), "/dev/ttyS0");
  EXPECT_EQ(devices.cell(1, 1), "16550A");
  EXPECT_EQ(devices.cell(0, 2), kFtdi.path);
  EXPECT_EQ(devices.cell(1, 2), kFtdi.description);
  EXPECT_EQ(devices.cell(2, 2), kFtdi.stableName);

  platform.serial.devices.clear();
  ports().BtSuchen.click();
  ASSERT_EQ(devices.rowCount(), 2);
  EXPECT_EQ(devices.cell(0, 1), "Keine seriellen Geräte gefunden");
}

TEST_F(PortFormTest, APickedDeviceIsTakenByItsStableName) {
  open();
  ports().StgGeraete.pickRow(2);
  EXPECT_EQ(ports().EdGeraet.text(), kFtdi.stableName);
  ports().StgGeraete.pickRow(1);
  EXPECT_EQ(ports().EdGeraet.text(), "/dev/ttyS0") << "no stable name: the device itself";
  ports().StgGeraete.pickRow(0);
  // The edit still holds the value from the previous pick.
  EXPECT_EQ(ports().EdGeraet.text(), "/dev/ttyS0") << "the heading row picks nothing";
}

// The cases cover a plain path, a path padded with spaces, both network schemes, a timeout padded
// with spaces, and the highest port, COM32.
TEST_F(PortFormTest, AssignsDevicesAndNetworkPortsThatOpeningReadsBack) {
  open();
  struct Case {
    int port;
    std::string typed;
    const char* readTimeout;
    std::string device;
    int timeout;
  };
  const std::vector<Case> cases = {
      {3, adapter, "", adapter, 0},
      {4, " " + stableAdapter + " ", "", stableAdapter, 0},
      {5, "tcp://cabinet-7.lighting.example:4001", "100", "tcp://cabinet-7.lighting.example:4001",
       100},
      {32, "rfc2217://10.20.0.17:2217", " 200 ", "rfc2217://10.20.0.17:2217", 200},
  };
  // The window stays open and each assignment is made in turn. The expected device is the typed
  // text trimmed.
  for (const auto& [port, typed, readTimeout, device, timeout] : cases) {
    SCOPED_TRACE(device);
    choosePort(port);
    type(typed, readTimeout);
    ports().BtZuordnen.click();
    const std::string name = "COM" + std::to_string(port);
    const PortEntry entry{.device = device, .readTimeout = timeout};
    EXPECT_EQ(ResolvePort(name, setup()), entry);
    EXPECT_EQ(entryText(name), PortEntryText(entry));
    // An entry saved with timeout 0, from an empty timeout edit, is shown with the default 30 ms.
    EXPECT_EQ(row(port), name + " | " + std::to_string(timeout ? timeout : 30) + " | " + device);
    EXPECT_TRUE(ports().BtEntfernen.enabled());
  }
  EXPECT_TRUE(platform.messages.empty()) << ::testing::PrintToString(platform.messages);
  // An unassigned port shows its built-in device, with the suffix "(Standard)" in German.
  EXPECT_EQ(row(1), "COM1 | 30 | " + ComPortDevice("COM1", 1) + " (Standard)");
}

// Each refused input shows exactly one message and writes no entry file for COM6.
TEST_F(PortFormTest, RefusesWhatNoEntryCanHoldAndSaysWhy) {
  open();
  choosePort(6);
  struct Case {
    const char* device;
    const char* readTimeout;
    const char* message;
  };
  for (const auto& [device, readTimeout, message] : {
           Case{"", "", "Bitte ein Gerät oder eine Netzadresse angeben."},
           Case{"tcp://cabinet-7", "",
                "Keine gültige Netzadresse (tcp://HOST:PORT oder rfc2217://HOST:PORT): "
                "tcp://cabinet-7"},
           Case{"tcp://cabinet-7:0", "100",
                "Keine gültige Netzadresse (tcp://HOST:PORT oder rfc2217://HOST:PORT): "
                "tcp://cabinet-7:0"},
           Case{"tcp://cabinet-7:4001", "29",
                "Das Lese-Timeout muss eine ganze Zahl von 30 bis 800 ms sein, oder leer für "
                "30 ms: 29"},
           Case{"tcp://cabinet-7:4001", "801",
                "Das Lese-Timeout muss eine ganze Zahl von 30 bis 800 ms sein, oder leer für "
                "30 ms: 801"},
           Case{"tcp://cabinet-7:4001", "schnell",
                "Das Lese-Timeout muss eine ganze Zahl von 30 bis 800 ms sein, oder leer für "
                "30 ms: schnell"},
       }) {
    SCOPED_TRACE(device);
    // Messages are cleared so that each case compares only its own.
    platform.messages.clear();
    type(device, readTimeout);
    ports().BtZuordnen.click();
    EXPECT_EQ(platform.messages, std::vector<std::string>{message});
    EXPECT_FALSE(fs::exists(PortEntryPath(setup(), "COM6")));
  }
}

// The entry is written before opening, so the window reads it when it opens. Removing it deletes
// the file, gives the row back its default device and timeout, empties the edit and disables the
// remove button.
TEST_F(PortFormTest, RemovingGivesThePortItsBuiltInDeviceBack) {
  writeEntry("COM2", "/dev/ttyUSB1\nread-timeout=300\n");
  open();
  EXPECT_EQ(row(2), "COM2 | 300 | /dev/ttyUSB1");
  ports().StgPorts.pickRow(2);
  EXPECT_EQ(ports().CbComName.text(), "COM2");
  EXPECT_EQ(ports().EdGeraet.text(), "/dev/ttyUSB1");
  EXPECT_EQ(ports().EdLeseTimeout.text(), "300");
  ASSERT_TRUE(ports().BtEntfernen.enabled());
  ports().BtEntfernen.click();
  EXPECT_FALSE(fs::exists(PortEntryPath(setup(), "COM2")));
  EXPECT_EQ(row(2), "COM2 | 30 | " + ComPortDevice("COM2", 2) + " (Standard)");
  EXPECT_EQ(ports().EdGeraet.text(), "");
  EXPECT_FALSE(ports().BtEntfernen.enabled());
}

// The entry carries the dimmer's marker line, and its device path exists as a file, so the window
// takes the dimmer for running. Both assigning and removing are refused, and the entry stays byte
// for byte as written.
TEST_F(PortFormTest, ARunningSimulatedDimmersPortIsLeftAlone) {
  const fs::path terminal = platform.dir.path() / "pts-5";
  const std::string entry = terminal.string() + "\nread-timeout=200\n# quendaris-dimmer\n";
  writeEntry("COM1", entry);
  std::ofstream(terminal) << "";
  open();
  EXPECT_EQ(row(1), "COM1 | 200 | " + terminal.string() + " (simulierter Dimmer)");
  ports().StgPorts.pickRow(1);
  for (Button* button : {&ports().BtZuordnen, &ports().BtEntfernen}) {
    platform.messages.clear();
    type(adapter);
    button->click();
    EXPECT_EQ(platform.messages,
              std::vector<std::string>{"Dieser Port gehört einem laufenden simulierten Dimmer; "
                                       "erst den Dimmer beenden: COM1 → " +
                                       terminal.string()});
    EXPECT_EQ(entryText("COM1"), entry);
  }
  // Once the dimmer has gone, its entry is just left over.
  fs::remove(terminal);
  platform.messages.clear();
  // The device edit still holds the adapter path typed in the loop above.
  ports().BtZuordnen.click();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(ResolvePort("COM1", setup()), (PortEntry{.device = adapter}));
}

// For a network device, the dimmer counts as running while its address answers. While the fake's
// answer succeeds the assignment is refused with one message; with the answer removed, the new
// device is saved.
TEST_F(PortFormTest, ASimulatedDimmerOnTheNetworkRunsWhileItsPortTakesConnections) {
  writeEntry("COM4", "tcp://127.0.0.1:4001\nread-timeout=200\n# quendaris-dimmer\n");
  platform.serial.answer = [](const NetworkAddress&) {
    return ProbeResult{.time = 50us, .error = 0};
  };
  open();
  choosePort(4);
  type(adapter);
  ports().BtZuordnen.click();
  EXPECT_EQ(platform.messages.size(), 1U);
  EXPECT_EQ(ResolvePort("COM4", setup()).device, "tcp://127.0.0.1:4001");
  platform.serial.answer = nullptr;
  ports().BtZuordnen.click();
  EXPECT_EQ(ResolvePort("COM4", setup()).device, adapter);
}

// A plain file takes the ports folder's place, so the entry cannot be written. Only the message's
// prefix is checked, because the rest carries the error text.
TEST_F(PortFormTest, AFailedWriteIsReported) {
  fs::remove_all(setup() / "ports");
  std::ofstream(setup() / "ports") << "";
  open();
  choosePort(3);
  type(adapter);
  ports().BtZuordnen.click();
  ASSERT_EQ(platform.messages.size(), 1U);
  EXPECT_EQ(platform.messages[0].rfind("Zuordnung nicht gespeichert: ", 0), 0U)
      << platform.messages[0];
}

// Before an address is typed, the label shows the cost for the default 30 ms: 60 × 31 = 1860 ms,
// shown as 1,9 s. Each case takes the middle of three answers rounded up to whole milliseconds. 60
// µs gives 1 ms, proposing the floor of 200 and costing 60 × 201 ms = 12,1 s. 95 ms gives 4 × 95 =
// 380 and 60 × 381 ms = 22,9 s. 400 ms gives 1600, capped at 800, and 60 × 801 ms = 48,1 s.
TEST_F(PortFormTest, TheRoundTripProposesATimeoutAndTellsWhatSilenceCosts) {
  open();
  choosePort(5);
  EXPECT_FALSE(ports().BtMessen.enabled()) << "no address to measure";
  EXPECT_EQ(ports().LbWartezeit.caption(),
            "Antwortet der Dimmer nicht, kommt \"COM Data-Error!\" nach 1,9 s");
  type("tcp://127.0.0.1:4001");
  ASSERT_TRUE(ports().BtMessen.enabled());
  struct Case {
    std::vector<std::chrono::microseconds> times;
    const char* proposed;
    const char* measured;
    const char* cost;
  };
  for (const auto& [times, proposed, measured, cost] : {
           Case{{40us, 90us, 60us},
                "200",
                "Umlaufzeit: 1 ms, vorgeschlagenes Lese-Timeout: 200 ms",
                "12,1 s"},
           Case{{95ms, 90ms, 300ms},
                "380",
                "Umlaufzeit: 95 ms, vorgeschlagenes Lese-Timeout: 380 ms",
                "22,9 s"},
           Case{{400ms, 400ms, 400ms},
                "800",
                "Umlaufzeit: 400 ms, vorgeschlagenes Lese-Timeout: 800 ms",
                "48,1 s"},
       }) {
    SCOPED_TRACE(proposed);
    std::size_t next = 0;
    // The index is captured by reference and taken modulo the count, so the answers repeat if
    // asked more often.
    platform.serial.answer = [&answers = times, &next](const NetworkAddress&) {
      return ProbeResult{.time = answers.at(next++ % answers.size()), .error = 0};
    };
    ports().BtMessen.click();
    // Until the posted task runs, the button stays disabled and the label shows the measurement in
    // progress.
    EXPECT_FALSE(ports().BtMessen.enabled()) << "one measurement at a time";
    EXPECT_EQ(ports().LbMessung.caption(), "Messung läuft …");
    ASSERT_TRUE(platform.executor.waitForTask());
    platform.executor.runPending();
    EXPECT_EQ(ports().EdLeseTimeout.text(), proposed);
    EXPECT_EQ(ports().LbMessung.caption(), measured);
    EXPECT_EQ(ports().LbWartezeit.caption(),
              std::string("Antwortet der Dimmer nicht, kommt \"COM Data-Error!\" nach ") + cost);
    EXPECT_TRUE(ports().BtMessen.enabled());
  }
  // Without an answer the fake fails with error 111. The timeout edit keeps the 800 of the last
  // case, because a failed measurement proposes nothing.
  platform.serial.answer = nullptr;
  ports().BtMessen.click();
  ASSERT_TRUE(platform.executor.waitForTask());
  platform.executor.runPending();
  EXPECT_EQ(ports().LbMessung.caption(), "Keine Verbindung, Fehlernummer: 111");
  EXPECT_EQ(ports().EdLeseTimeout.text(), "800") << "a failed measurement proposes nothing";
  ASSERT_FALSE(platform.serial.probed.empty());
  // The host probed is the one in the typed address.
  EXPECT_EQ(platform.serial.probed.back().host, "127.0.0.1");
}

// Status bar panel 1 shows the main window's chosen port and where it leads. It is updated after
// an assignment to that port and when another port is picked in the main window, which reads an
// entry written after the window opened. pick(2) selects COM3 and pick(7) selects COM8, and
// English shows the suffix "(built-in)".
TEST_F(PortFormTest, TheMainWindowTellsWhereTheChosenPortLeads) {
  EXPECT_EQ(form.frame.SbInfo.panelText(1), "COM1 → " + ComPortDevice("COM1", 1) + " (Standard)");
  open();
  choosePort(1);
  type("tcp://10.20.0.17:4001", "100");
  ports().BtZuordnen.click();
  EXPECT_EQ(form.frame.SbInfo.panelText(1), "COM1 → tcp://10.20.0.17:4001");
  writeEntry("COM3", "/dev/ttyUSB0\n");
  form.comm.CbComPort.pick(2);
  EXPECT_EQ(form.frame.SbInfo.panelText(1), "COM3 → /dev/ttyUSB0");
  form.english1Click();
  form.comm.CbComPort.pick(7);
  EXPECT_EQ(form.frame.SbInfo.panelText(1), "COM8 → " + ComPortDevice("COM8", 8) + " (built-in)");
}

// sio_active is set by hand as if COM3 were open. Assigning COM4 leaves it open, while assigning
// COM3 clears both sio_active and sio_started.
TEST_F(PortFormTest, ChangingTheOpenPortsEntryClosesItForTheNextSwitchOn) {
  form.link.PortName = "COM3";
  form.sio_active = true;
  open();
  choosePort(4);
  type("tcp://10.20.0.17:4001");
  ports().BtZuordnen.click();
  EXPECT_TRUE(form.sio_active) << "another port's entry leaves the open port alone";
  choosePort(3);
  type(adapter);
  ports().BtZuordnen.click();
  EXPECT_FALSE(form.sio_active);
  EXPECT_FALSE(form.sio_started);
}

TEST_F(PortFormTest, ClosingHidesTheWindow) {
  open();
  // The window is made visible by hand, so that closing has something to hide.
  ports().setVisible(true);
  ports().BtSchliessen.click();
  EXPECT_FALSE(ports().visible());
}

// English is chosen before opening, so the caption, the grid headings, the default suffix and the
// messages all come in English.
TEST_F(PortFormTest, TheWindowSpeaksTheChosenLanguage) {
  form.english1Click();
  open();
  EXPECT_EQ(ports().caption(), "assign COM ports");
  EXPECT_EQ(ports().StgGeraete.cell(2, 0), "stable name");
  EXPECT_EQ(ports().StgPorts.cell(1, 0), "read timeout [ms]");
  EXPECT_EQ(row(9), "COM9 | 30 | " + ComPortDevice("COM9", 9) + " (built-in)");
  EXPECT_EQ(ports().LbWartezeit.caption(),
            "If the dimmer does not answer, \"COM Data-Error!\" comes after 1,9 s");
  choosePort(9);
  type("");
  ports().BtZuordnen.click();
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"Please enter a device or a network address."});
}

}  // namespace
}  // namespace q6
