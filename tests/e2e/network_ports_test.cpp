// The whole program, offscreen, against a simulated dimmer behind a serial device server, all on
// the loopback interface: quendaris-dimmer's own raw TCP port, and ser2net in front of its
// pseudo-terminal in raw and in RFC 2217 mode.

#include "program_fixture.h"
#include "support/network_dimmer.h"

namespace q6 {
namespace {

using test::NetworkDimmer;
using test::Route;

class NetworkPortTest : public test::ProgramTest {
 protected:
  // Every request the sequencer was given has been served, and the buttons are back.
  bool served() {
    return !form().EepWriteRequest && !form().EepReadRequest && !form().ErrMemoryReadRequest &&
           form().EepSynchron && button("uC_send_bt")->isEnabled() &&
           button("err_mem_read_bt")->isEnabled();
  }
};

TEST_F(NetworkPortTest, SwitchOnReadWriteAndTheErrorMemoryWorkThroughEveryKindOfServer) {
  for (const Route route : {Route::Direct, Route::Ser2netRaw, Route::Ser2netRfc2217}) {
    SCOPED_TRACE(test::RouteName(route));
    if (test::Unavailable(route)) continue;
    NetworkDimmer behindServer(route, form().PathSetup, "COM1");
    ASSERT_TRUE(behindServer.ready());
    form().RamRData[0].Value = 0;
    pressSwitch();
    ASSERT_TRUE(serveUntil([this] { return live(); }))
        << ::testing::PrintToString(platform.messages);

    Edit& number = form().config.EdGeraeteNr;
    const std::string before = number.text();
    number.setText(before == "04711" ? "00815" : "04711");
    const std::string typed = number.text();
    press("uC_send_bt");
    ASSERT_TRUE(serveUntil([this] { return served(); }));
    EXPECT_EQ(number.text(), typed) << "read back from the dimmer after the write";

    const Grid& grid = form().errmem.StgFehlerspeicher;
    press("err_mem_read_bt");
    ASSERT_TRUE(serveUntil([&] { return served() && !grid.cell(2, 1).empty(); }));

    EXPECT_TRUE(platform.messages.empty()) << ::testing::PrintToString(platform.messages);
    EXPECT_TRUE(form().sio_started);
    pressSwitch();  // off; the next server's connection replaces this one at the next switch-on
  }
  if (test::Ser2net::Program().empty())
    GTEST_SKIP() << test::Ser2net::kMissing << "; only the direct route ran";
}

}  // namespace
}  // namespace q6
