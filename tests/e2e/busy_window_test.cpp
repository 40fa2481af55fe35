// The serial worker carries every byte on its own thread: a user-interface thread held up by a
// slow handler or by an assistive technology walking the window never makes a byte late.

#include <QAccessible>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <thread>

#include "program_fixture.h"

namespace q6 {
namespace {

using BusyWindowTest = test::ProgramTest;

// What a screen reader asks of every control: its name, value and state.
int WalkAccessibleTree(QAccessibleInterface* node) {
  if (node == nullptr) return 0;
  (void)node->text(QAccessible::Name);
  (void)node->text(QAccessible::Value);
  (void)node->state();
  (void)node->rect();
  int visited = 1;
  for (int i = 0; i < node->childCount(); ++i) visited += WalkAccessibleTree(node->child(i));
  return visited;
}

TEST_F(BusyWindowTest, HandlersThatHoldTheWindowUpNeverCauseADataError) {
  startDimmer();
  pressSwitch();
  ASSERT_TRUE(serveUntil([this] { return live(); })) << ::testing::PrintToString(platform.messages);

  // Every 250 ms a handler keeps the thread for 200 ms, then a walk over the whole window.
  int blocks = 0;
  int walked = 0;
  QTimer hog;
  QObject::connect(&hog, &QTimer::timeout, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    walked += WalkAccessibleTree(QAccessible::queryAccessibleInterface(&windows.main()));
    ++blocks;
  });
  hog.start(250);

  // The longest batches: the EEPROM read and the error memory read, then RAM polling again.
  const unsigned before = form().link.TransferNumber;
  press("uC_read_bt");
  ASSERT_TRUE(
      serveUntil([&] { return form().link.TransferNumber >= before + 4 && form().EepSynchron; }));
  form().errmem.err_mem_read_bt.click();
  ASSERT_TRUE(serveUntil([&] { return form().errmem.err_mem_read_bt.enabled(); }));
  const unsigned afterRead = form().link.TransferNumber;
  ASSERT_TRUE(serveUntil([&] { return form().link.TransferNumber >= afterRead + 8; }));
  hog.stop();

  EXPECT_GE(blocks, 10);
  EXPECT_GT(walked, 100) << "the accessibility walk reached the controls";
  EXPECT_TRUE(platform.messages.empty()) << ::testing::PrintToString(platform.messages);
  EXPECT_TRUE(form().sio_started);
  EXPECT_TRUE(form().EepSynchron);
}

}  // namespace
}  // namespace q6
