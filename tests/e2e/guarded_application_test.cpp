// The last guard: an exception that leaves a handler is shown in a message box and the program
// goes on.

#include "ui/guarded_application.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>

#include "program_fixture.h"

namespace q6 {
namespace {

std::vector<QMessageBox*> ShownBoxes() {
  std::vector<QMessageBox*> boxes;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
      boxes.push_back(box);
  return boxes;
}

// The text of the one box shown, which is then closed; empty when none shows within the bound.
QString TakeBox() {
  if (!QTest::qWaitFor([] { return !ShownBoxes().empty(); }, 10000)) return {};
  const auto boxes = ShownBoxes();
  EXPECT_EQ(boxes.size(), 1U);
  const QString text = boxes.front()->text();
  for (QMessageBox* box : boxes) box->close();
  EXPECT_TRUE(QTest::qWaitFor([] { return ShownBoxes().empty(); }, 10000));
  return text;
}

// The event loop still serves what comes after.
bool GoesOn() {
  bool served = false;
  QTimer::singleShot(0, [&served] { served = true; });
  return QTest::qWaitFor([&served] { return served; }, 10000);
}

TEST(GuardedApplication, WhatAHandlerOrTheStartUpThrowsIsShownAndTheProgramGoesOn) {
  auto* guarded = dynamic_cast<ui::GuardedApplication*>(QCoreApplication::instance());
  ASSERT_NE(guarded, nullptr);
  struct Case {
    const char* what;
    std::function<void()> thrower;
    const char* shown;
    bool atStartUp;
  };
  for (const auto& [what, thrower, shown, atStartUp] : {
           Case{"a standard exception", [] { throw std::runtime_error("Testfehler 17"); },
                "Testfehler 17", false},
           Case{"memory running out", [] { throw std::bad_alloc(); }, "nicht genug Arbeitsspeicher",
                false},
           Case{"anything else", [] { throw 42; }, "unbekannte Ausnahme", false},
           Case{"the start-up", [] { throw std::runtime_error("Start gescheitert"); },
                "Start gescheitert", true},
       }) {
    SCOPED_TRACE(what);
    if (atStartUp)
      guarded->run(thrower);
    else
      QTimer::singleShot(0, thrower);
    const QString text = TakeBox();
    EXPECT_TRUE(text.contains(shown)) << text.toStdString();
    EXPECT_TRUE(text.contains("läuft weiter")) << text.toStdString();
    EXPECT_TRUE(GoesOn());
  }
}

using GuardedProgramTest = test::ProgramTest;

// A model timer whose handler fails at every tick: one box, and the timer keeps ticking.
TEST_F(GuardedProgramTest, AHandlerThatAlwaysThrowsShowsOneBoxAndTheTimerTicksOn) {
  Timer& timer = form().frame.Helptimer;
  auto handler = timer.OnTimer.detach();
  int ticks = 0;
  timer.OnTimer.attach([&ticks] {
    ++ticks;
    throw std::logic_error("Uhr kaputt");
  });
  timer.setInterval(20);
  ASSERT_TRUE(serveUntil([&ticks] { return ticks >= 5; }));
  EXPECT_EQ(ShownBoxes().size(), 1U);
  const QString text = TakeBox();
  EXPECT_TRUE(text.contains("Uhr kaputt")) << text.toStdString();

  timer.OnTimer.attach(std::move(handler));
  timer.setInterval(500);
  EXPECT_TRUE(GoesOn());
  EXPECT_TRUE(windows.main().isVisible());
}

}  // namespace
}  // namespace q6
