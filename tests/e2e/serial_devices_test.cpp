// The system's serial device listing against device folders of the test's own, shaped like /dev
// and /dev/serial/by-id, and the network probe against servers on the loopback interface.

#include "platform/serial/serial_devices.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTcpServer>
#include <fstream>
#include <thread>

#include "platform/serial/tcp_network_probe.h"
#include "support/temp_dir.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test gets a fresh folder tree under its own temporary folder, so a listing depends only on
// the entries made here and not on the machine's real devices.
class SerialDevicesTest : public testing::Test {
 protected:
  SerialDevicesTest() {
    fs::create_directories(byId);
    // Plain files are enough to count as device files here; the expected listing keeps only some
    // of these names and leaves out tty0, console, ttyUSBx, ttyS0 and ttyS2.
    for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyUSB10", "ttyUSB2", "ttyACM0", "ttyS0",
                             "ttyS1", "ttyS2", "ttyS10", "tty0", "console", "ttyUSBx", "ttyAMA0"})
      std::ofstream(dev / name) << "";
    // A folder with an adapter's name must not be listed: ttyUSB7 is missing from the expected
    // listing.
    fs::create_directories(dev / "ttyUSB7");  // a folder is no device
    // udev's links: relative to the by-id folder, one absolute, one whose adapter has gone.
    fs::create_symlink("../../ttyUSB0", byId / "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    // An absolute link must resolve as well as a relative one: ttyACM0 gets this stable name
    // although no hardware entry names it.
    fs::create_symlink(dev / "ttyACM0", byId / "usb-Arduino_Uno_8573531-if00");
    // This link points at ttyUSB9, which has no file, so it must give no device and lend its name
    // to none.
    fs::create_symlink("../../ttyUSB9", byId / "usb-Prolific_PL2303-if00-port0");
  }
  // Builds an expected entry. An empty stable name stays empty, because byId / "" would give the
  // folder path with a trailing separator. For example, device("ttyS10") gives path dev/ttyS10
  // with an empty stable name and description.
  SerialDevice device(const std::string& name, const std::string& stable = {},
                      const std::string& description = {}) {
    return {.path = (dev / name).string(),
            .stableName = stable.empty() ? std::string{} : (byId / stable).string(),
            .description = description};
  }

  // dir is declared before dev and byId because both are built from dir.path() in member order.
  test::TempDir dir;
  fs::path dev = dir.path() / "dev";
  fs::path byId = dev / "serial" / "by-id";
};

TEST_F(SerialDevicesTest, ListsAdaptersAndTheRealPortsWithTheirStableNames) {
  // What the serial port information knows: two real built-in ports, an adapter with its words,
  // a board's own port, and a port whose device file is not in this folder.
  SystemSerialDevices devices({.devices = dev, .byId = byId}, [] {
    // The hardware paths point at /dev and not at the test folder, yet the expected listing pairs
    // them with this folder's files by their last name, as with ttyS1 and "16550A". ttyXRUSB0 has
    // no file here and is not listed.
    return std::vector<PortHardware>{
        {.path = "/dev/ttyS1", .description = "16550A"},
        {.path = "/dev/ttyS10", .description = ""},
        {.path = "/dev/ttyUSB0", .description = "FT232R USB UART, FTDI, A50285BI"},
        {.path = "/dev/ttyAMA0", .description = "PL011"},
        {.path = "/dev/ttyXRUSB0", .description = "XR21V1410"},
    };
  });
  // The expected order is by name in natural order: ACM, AMA, S, then USB with 1, 2 and 10.
  // Built-in ttyS ports appear only where the hardware names them, while every ttyUSB file is
  // listed.
  const std::vector<SerialDevice> expected = {
      device("ttyACM0", "usb-Arduino_Uno_8573531-if00"),
      device("ttyAMA0", {}, "PL011"),
      device("ttyS1", {}, "16550A"),
      device("ttyS10"),
      device("ttyUSB0", "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
             "FT232R USB UART, FTDI, A50285BI"),
      device("ttyUSB1"),
      device("ttyUSB2"),
      device("ttyUSB10"),
  };
  EXPECT_EQ(devices.List(), expected);
}

TEST_F(SerialDevicesTest, MissingFoldersListNothing) {
  // Both folders are missing, so the hardware entry alone must not produce a device.
  SystemSerialDevices devices({.devices = dir.path() / "none", .byId = dir.path() / "none"}, [] {
    return std::vector<PortHardware>{{"/dev/ttyS0", "16550A"}};
  });
  EXPECT_TRUE(devices.List().empty());
}

TEST(SerialDeviceNames, SortNaturally) {
  std::vector<std::string> names = {"/dev/ttyUSB10", "/dev/ttyS2",   "/dev/ttyUSB2",
                                    "/dev/ttyS10",   "/dev/ttyACM0", "/dev/ttyUSB02"};
  // NaturalOrder compares digit runs by value, so ttyS2 sorts before ttyS10; ttyUSB02 and ttyUSB2
  // have equal values, and the expected order puts 02 first.
  std::ranges::sort(names, NaturalOrder);
  EXPECT_EQ(names, (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyS2", "/dev/ttyS10",
                                             "/dev/ttyUSB02", "/dev/ttyUSB2", "/dev/ttyUSB10"}));
}

TEST(NetworkProbe, TimesAConnectionOrTellsWhyThereIsNone) {
  TcpNetworkProbe probe;
  // never stays false, so neither connection is cut short, and the 10s limit only guards against a
  // hang.
  const std::atomic<bool> never{false};
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  const NetworkAddress address{
      .scheme = NetworkScheme::Tcp, .host = "127.0.0.1", .port = server.serverPort()};
  const ProbeResult made = probe.Connect(address, 10s, never);
  ASSERT_TRUE(made.time) << made.error;
  EXPECT_GE(made.time->count(), 0);
  // Once the server is closed, nothing listens on the port, so the second attempt must fail with
  // ECONNREFUSED and no time.
  server.close();
  const ProbeResult refused = probe.Connect(address, 10s, never);
  EXPECT_FALSE(refused.time);
  EXPECT_EQ(refused.error, ECONNREFUSED);
}

// A server on the loopback interface whose queue of connections is full: a further connection
// waits for an answer that never comes.
class FullServer {
 public:
  // Binds to port 0 so the system picks a free port, which getsockname reads back. If any step
  // fails, ok_ is false and port_ is 0.
  FullServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ok_ = listener_ >= 0 &&
          ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
          ::listen(listener_, 0) == 0 &&
          ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    port_ = ntohs(address.sin_port);
    // Four non-blocking connects fill the zero-length queue; nothing ever accepts them, so a later
    // connect is left waiting.
    for (int i = 0; ok_ && i < 4; ++i) {
      queued_.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
      ::connect(queued_.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
  }
  ~FullServer() {
    for (int socket : queued_) ::close(socket);
    if (listener_ >= 0) ::close(listener_);
  }
  bool ok() const { return ok_; }
  std::uint16_t port() const { return port_; }

 private:
  int listener_ = -1;
  bool ok_ = false;
  std::uint16_t port_ = 0;
  std::vector<int> queued_;
};

TEST(NetworkProbe, ACancelledConnectionEndsAtOnce) {
  FullServer server;
  ASSERT_TRUE(server.ok());
  TcpNetworkProbe probe;
  std::atomic<bool> cancel{false};
  ProbeResult result;
  std::thread probing([&] {
    result = probe.Connect(
        {.scheme = NetworkScheme::Tcp, .host = "127.0.0.1", .port = server.port()}, 60s, cancel);
  });
  // cancel is set without waiting, so it may be seen before or during the connect. Either way the
  // result must be EINTR well within the 60s limit.
  cancel = true;
  probing.join();
  EXPECT_FALSE(result.time);
  EXPECT_EQ(result.error, EINTR) << "cut short, not given up on after the limit";
}

}  // namespace
}  // namespace q6
