// Going offline reports a fault of the line once, and only a fault of the line.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "support/in_process_program.h"

namespace q6 {
namespace {

const std::string kDataError = "       COM Data-Error!       ";

using GoingOfflineTest = test::InProcessProgramTest;

TEST_F(GoingOfflineTest, TheDataErrorBoxOpensOnAnOfflineWindowAndNeverTwice) {
  start();
  switchOn();
  tickUntil([this] { return form().EepSynchron; });
  bool offlineWhenShown = false;
  platform.whileMessageShown = [&](const std::string&) {
    offlineWhenShown = !form().link.DataError && !form().sio_started &&
                       !form().comm.uC_read_bt.enabled() &&
                       form().comm.BtComActivate.caption() == "COM aktivieren";
    // Whatever reaches the window while the box is open goes offline once more.
    if (platform.messages.size() == 1) form().GoOffline();
  };
  ASSERT_TRUE(test::WaitUntilIdle(form().link));
  dimmer->unplug();
  tickUntil([this] { return !form().sio_started; });
  EXPECT_EQ(platform.messages, std::vector<std::string>{kDataError});
  EXPECT_TRUE(offlineWhenShown);
}

// The program stops its own worker when the port changes or the window closes; a transfer it cuts
// short that way is no fault of the dimmer.
TEST_F(GoingOfflineTest, StoppingTheWorkerDuringATransferShowsNoDataError) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> stop;
  };
  for (const Case& c : {Case{"port change",
                             [](TForm1& form) {
                               // As the user picks it: the choice, then its change handler.
                               form.comm.CbComPort.setItemIndex(1);
                               form.CbComPortChange();
                             }},
                        Case{"close", [](TForm1& form) { form.FormCloseQuery(); }}}) {
    SCOPED_TRACE(c.name);
    start();
    switchOn();
    tickUntil([this] { return form().EepSynchron; });
    // The next answer byte is held up a while, so the stop comes in the middle of a transfer.
    std::atomic<bool> heldUp{false};
    dimmer->tamper = [&heldUp](std::uint8_t*, std::size_t) {
      if (heldUp.exchange(true)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    form().comm.uC_read_bt.click();
    for (int i = 0; i < 100 && !heldUp; ++i) {
      form().frame.SPStimer.fire();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(heldUp);
    c.stop(form());
    EXPECT_TRUE(platform.messages.empty()) << ::testing::PrintToString(platform.messages);
    EXPECT_FALSE(form().sio_started);
    dimmer->tamper = nullptr;
  }
}

}  // namespace
}  // namespace q6
