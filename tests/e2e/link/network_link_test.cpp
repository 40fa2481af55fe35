// The serial worker on the program's network ports, all on the loopback interface: against
// quendaris-dimmer's raw TCP port and against ser2net in front of its pseudo-terminal.

#include <cerrno>

#include "core/link/port_names.h"
#include "link_fixture.h"
#include "sim/dimmer_process.h"
#include "sim/eeprom_image.h"
#include "support/network_dimmer.h"

namespace q6 {
namespace {

using namespace std::chrono_literals;
using test::NetworkDimmer;
using test::Route;

// Each test brings up its own dimmer and port; the fixture's SetUp gives every process a fresh
// setup directory, so port entries from one test never reach the next.
class LinkOverNetwork : public test::LinkTest {
 protected:
  // The dimmer on `route` as COM5, the port opened; false (with the reason) when it cannot be.
  testing::AssertionResult Reach(std::optional<NetworkDimmer>& dimmer, Route route,
                                 const std::vector<std::string>& options = {}) {
    // The dimmer registers itself under the name COM5 in the setup directory, which is the entry
    // that Open("COM5") then resolves.
    dimmer.emplace(route, setup, "COM5", options);
    if (!dimmer->ready()) return testing::AssertionFailure() << "the dimmer did not start";
    // Open already fails the test if the port is still opening after the fixture's wait limit;
    // this only checks how the opening ended.
    Open("COM5");
    if (!link.PortOpen)
      return testing::AssertionFailure() << testing::PrintToString(dialog.messages);
    return testing::AssertionSuccess();
  }
  // An empty program path means ser2net is not installed, so the routes that need it cannot run.
  bool Ser2netMissing() const { return test::Ser2net::Program().empty(); }
};

// The same records, echoes and checks as on a local port, IAC bytes (0xFF) included both ways.
TEST_F(LinkOverNetwork, ReadsAndWritesTheDimmerThroughEveryKindOfServer) {
  for (const Route route : {Route::Direct, Route::Ser2netRaw, Route::Ser2netRfc2217}) {
    SCOPED_TRACE(test::RouteName(route));
    // Unavailable routes are skipped without failing, so the direct route still runs; the skip is
    // reported once at the end, after every available route has run.
    if (test::Unavailable(route)) continue;
    std::optional<NetworkDimmer> dimmer;
    ASSERT_TRUE(Reach(dimmer, route));
    // The entry the dimmer left for COM5 carries the virtual line's read timeout, not the one the
    // program would otherwise use.
    EXPECT_EQ(ResolvePort("COM5", setup).readTimeout, sim::kVirtualLineReadTimeout);
    ASSERT_TRUE(LogOn());
    EXPECT_TRUE(LogOnGood());

    sioState = 94;
    // 168 words at 5 bytes each give the batch length 840 passed to Run below.
    send_sio(link, *sio, sioState, 2, 0x0000, 168, 0);
    ASSERT_TRUE(Run(840));
    EXPECT_FALSE(link.DataError);
    const sim::EepromImage image = sim::DefaultEepromImage();
    for (std::size_t slot = 0; slot < 168; ++slot)
      EXPECT_EQ(ReadWordAnswer(link.RxBuffer, slot).value, image[slot]) << "word " << slot;

    sioState = 8;
    // The value 0xFFFF puts two IAC bytes on the wire in both directions: once in the write and
    // once in every echo of it.
    send_sio(link, *sio, sioState, kSendWriteEepromWord, 0x0100, 0xFFFF, 0);
    ASSERT_TRUE(Run(kWriteSlot));
    EXPECT_FALSE(link.DataError) << "every echo of the record came back";
    send_sio(link, *sio, sioState, kSendReadEepromWords, 0x0100, 1, 0);
    ASSERT_TRUE(Run(kReadSlot));
    EXPECT_EQ(ReadWordAnswer(link.RxBuffer, 0).value, 0xFFFF);
    // The port is released before this iteration's dimmer is destroyed at the end of the loop
    // body, and the next Open creates a new one.
    sio.reset();
  }
  if (Ser2netMissing()) GTEST_SKIP() << test::Ser2net::kMissing << "; only the direct route ran";
}

TEST_F(LinkOverNetwork, TheListeningDimmersEntryNamesItsPortAndOneLeftByAKilledOneIsTakenOver) {
  sim::DimmerProcess killed(Q6_DIMMER_PROGRAM, setup, "COM11", {"--listen", "0"});
  ASSERT_TRUE(killed.ready());
  const PortEntry left = ResolvePort("COM11", setup);
  EXPECT_TRUE(left.device.starts_with("tcp://127.0.0.1:")) << left.device;
  EXPECT_EQ(left.readTimeout, sim::kVirtualLineReadTimeout);
  // Killing the process leaves its entry behind; the second dimmer under the same name must take
  // that entry over for Open and the log-on to succeed.
  killed.kill();
  sim::DimmerProcess next(Q6_DIMMER_PROGRAM, setup, "COM11", {"--listen", "0"});
  ASSERT_TRUE(next.ready());
  Open("COM11");
  ASSERT_TRUE(LogOn());
  EXPECT_TRUE(LogOnGood());
}

TEST_F(LinkOverNetwork, AServerNobodyListensOnIsAPortThatCannotBeOpened) {
  for (const char* scheme : {"tcp://", "rfc2217://"}) {
    SCOPED_TRACE(scheme);
    // Messages are cleared for each scheme so that each iteration expects exactly its own single
    // refusal.
    dialog.messages.clear();
    WriteEntry("COM12", std::string(scheme) +
                            "127.0.0.1:" + std::to_string(test::FreeLoopbackPort()) + "\n");
    Open("COM12");
    EXPECT_FALSE(link.PortOpen);
    EXPECT_TRUE(link.DataError);
    EXPECT_EQ(dialog.messages, std::vector<std::string>{"Kein Zugriff auf COM12, Fehlernummer: " +
                                                        std::to_string(ECONNREFUSED)});
    sio.reset();
  }
}

// A telnet server without the COM-port option cannot set the dimmer's line.
TEST_F(LinkOverNetwork, ATelnetServerThatCannotSetTheLineRefusesTheLineSettings) {
  if (Ser2netMissing()) GTEST_SKIP() << test::Ser2net::kMissing;
  NetworkDimmer dimmer(Route::Ser2netTelnet, setup, "COM5");
  ASSERT_TRUE(dimmer.ready());
  Open("COM5");
  EXPECT_TRUE(link.PortOpen);
  // Here the connection succeeded, so the port counts as open, but it failed afterwards when the
  // line settings were refused, which is reported as EINVAL.
  EXPECT_TRUE(link.PortFailed);
  EXPECT_TRUE(link.DataError);
  EXPECT_EQ(dialog.messages, std::vector<std::string>{"Kein Zugriff auf COM5, Fehlernummer: " +
                                                      std::to_string(EINVAL)});
}

TEST_F(LinkOverNetwork, AConnectionDroppedMidTransferIsABrokenPort) {
  for (const Route route : {Route::Direct, Route::Ser2netRfc2217}) {
    SCOPED_TRACE(test::RouteName(route));
    if (test::Unavailable(route)) continue;
    std::optional<NetworkDimmer> dimmer;
    // At 9600 baud the transfer lasts long enough for the kill to land in the middle of it.
    ASSERT_TRUE(Reach(dimmer, route, {"--wire-baud", "9600"}));
    ASSERT_TRUE(LogOn());
    sioState = 12;
    send_sio(link, *sio, sioState, 2, 0x0200, 256, 0);
    send_sio(link, *sio, sioState, 2, 0x01FE, 1, 256);
    // 1285 is five bytes for each of the 256 + 1 words queued by the two calls above.
    StartBatch(link, *sio, sioState, 1285, 12);
    // At 9600 baud the batch needs about 2.7 s; the dimmer goes once it has begun.
    ASSERT_TRUE(serveWhile([this] { return bars.history(TransferBar::Eeprom).size() < 2; }));
    ASSERT_TRUE(link.anmeldung);
    dimmer->kill();
    ASSERT_TRUE(test::WaitUntilIdle(link, 10s, [] { QCoreApplication::processEvents(); }));
    EXPECT_TRUE(link.DataError);
    EXPECT_TRUE(link.PortFailed);
    // After the failure no transmit source is left attached to the link.
    EXPECT_EQ(link.TxSource, nullptr);
    sio.reset();
    // The link state is a fixture member shared by all iterations, so the error from this route is
    // cleared before the next route checks its own.
    link.DataError = false;
  }
  if (Ser2netMissing()) GTEST_SKIP() << test::Ser2net::kMissing << "; only the direct route ran";
}

// The entry's read timeout holds on the network as on a local line: a silent dimmer costs it at
// every byte, and a slow line within it only takes longer.
TEST_F(LinkOverNetwork, TheEntrysReadTimeoutHoldsForEachAnswerByte) {
  struct Case {
    std::vector<std::string> options;
    std::chrono::milliseconds perByte;
  };
  // perByte is 1 ms above each configured read timeout; ten silent log-on bytes must therefore
  // take at least ten such waits.
  for (const Case& c : {Case{{"--fault", "silent", "--read-timeout", "30"}, 31ms},
                        Case{{"--fault", "silent", "--read-timeout", "300"}, 301ms}}) {
    SCOPED_TRACE(testing::PrintToString(c.options));
    std::optional<NetworkDimmer> dimmer;
    ASSERT_TRUE(Reach(dimmer, Route::Direct, c.options));
    // The receive buffer is filled beforehand so that, if it is still unchanged afterwards, no
    // answer byte arrived.
    std::fill_n(link.RxBuffer.begin(), 10, 0x5A);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(LogOn());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 10 * c.perByte);
    EXPECT_TRUE(std::all_of(link.RxBuffer.begin(), link.RxBuffer.begin() + 10,
                            [](std::uint8_t byte) { return byte == 0x5A; }));
    EXPECT_FALSE(link.DataError);
    sio.reset();
  }
  // A slow dimmer that does answer finishes the log-on within the read timeout without a data
  // error.
  std::optional<NetworkDimmer> slow;
  ASSERT_TRUE(Reach(slow, Route::Direct, {"--wire-baud", "9600"}));
  ASSERT_TRUE(LogOn());
  EXPECT_TRUE(LogOnGood());
  EXPECT_FALSE(link.DataError);
}

}  // namespace
}  // namespace q6
