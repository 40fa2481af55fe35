#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>

#include "platform/shell/qt_platform.h"
#include "support/fake_platform.h"
#include "ui/windows.h"

// Failures show sizes as sizes.
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }

// The window's size on its screen. CTest runs these tests on the usual offscreen screen and again
// on a full-HD screen at 100 %, 150 % and 200 % scaling.
namespace q6 {
namespace {

// The main window's design size, in pixels at 96 pixels per inch.
const QSize kDesignSize(878, 587);

class WindowSizeTest : public ::testing::Test {
 protected:
  WindowSizeTest()
      : services{platform,          screen,          platform,       platform, platform, platform,
                 platform.executor, platform.serial, platform.serial},
        app(services) {
    app.Start();
    app.form1().ApplyPasswordLevel(3);
  }

  template <typename T>
  T* widget(const char* name) {
    return windows.main().findChild<T*>(name);
  }
  static void HandlePendingEvents() {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }
  // A size of the window in device pixels, as the window model and its diagnostics count.
  QSize devicePixels(QSize logical) {
    const qreal ratio = windows.main().devicePixelRatioF();
    return {qRound(logical.width() * ratio), qRound(logical.height() * ratio)};
  }
  QSize modelSize() { return {app.form1().width(), app.form1().height()}; }
  // The number after `text` in the test memo's last line that starts with it.
  int memoNumber(const std::string& text) {
    const auto& lines = app.form1().frame.MemoTest.lines();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
      if (line->rfind(text, 0) == 0) return std::stoi(line->substr(text.size()));
    ADD_FAILURE() << "no line " << text;
    return -1;
  }

  ui::Windows windows;
  test::FakePlatform platform;
  platform::QtScreenMetrics screen{windows.main()};
  PlatformServices services;
  Application app;
  ui::WindowBindings bindings{windows, app};
};

TEST_F(WindowSizeTest, TheWindowStartsWithinItsScreenAndReportsItsRealSize) {
  // The scaling lines, written before the window shows, tell the size it got.
  const int scaledWidth = memoNumber("FormWidthScale: ");
  const int scaledHeight = memoNumber("FormHeigthScale: ");
  EXPECT_EQ(QSize(scaledWidth, scaledHeight), devicePixels(windows.main().size()));
  // "Panel1 Size: " height " x " width: the laid-out panel spans the window.
  const auto& lines = app.form1().frame.MemoTest.lines();
  const auto panel = std::ranges::find_if(
      lines, [](const std::string& line) { return line.rfind("Panel1 Size: ", 0) == 0; });
  ASSERT_NE(panel, lines.end());
  const int panelWidth = std::stoi(panel->substr(panel->find(" x ") + 3));
  EXPECT_GT(panelWidth, memoNumber("FormWidth: ") * 3 / 4) << *panel;
  windows.showMain();
  HandlePendingEvents();

  QWidget& window = windows.main();
  const QRect area = window.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(window.frameGeometry()))
      << "frame " << window.frameGeometry().width() << "x" << window.frameGeometry().height() << "+"
      << window.frameGeometry().x() << "+" << window.frameGeometry().y() << " on " << area.width()
      << "x" << area.height();
  // Where the screen has room, the window has its design size, scaled by the pixel density.
  if (area.width() >= kDesignSize.width() + 50 && area.height() >= kDesignSize.height() + 50) {
    EXPECT_EQ(window.size(), kDesignSize);
  }
  EXPECT_EQ(modelSize(), devicePixels(window.size()));

  QTest::mouseClick(widget<QPushButton>("Button1"), Qt::LeftButton);
  EXPECT_EQ(memoNumber("Breite Form: "), devicePixels(window.size()).width());
  EXPECT_EQ(memoNumber("Höhe Form: "), devicePixels(window.size()).height());
  EXPECT_EQ(memoNumber("Breite PageControl1: "),
            devicePixels(widget<QWidget>("PageControl1")->size()).width());
}

TEST_F(WindowSizeTest, ResizingTheWindowChangesTheSizeItReports) {
  windows.showMain();
  const QSize smaller = windows.main().size() - QSize(40, 30);
  windows.main().resize(smaller);
  HandlePendingEvents();
  ASSERT_EQ(windows.main().size(), smaller);
  EXPECT_EQ(modelSize(), devicePixels(smaller));
  QTest::mouseClick(widget<QPushButton>("Button1"), Qt::LeftButton);
  EXPECT_EQ(memoNumber("Breite Form: "), devicePixels(smaller).width());
  EXPECT_EQ(memoNumber("Höhe Form: "), devicePixels(smaller).height());
}

// The content of the pages never makes the window larger than its design size: the pages of
// settings show whole at the design size, and scroll when the window is smaller.
TEST_F(WindowSizeTest, ThePagesFitTheDesignSizeAndScrollInLess) {
  windows.showMain();
  EXPECT_LE(windows.main().minimumSizeHint().width(), kDesignSize.width());
  EXPECT_LE(windows.main().minimumSizeHint().height(), kDesignSize.height());
  auto* tabs = widget<QTabWidget>("PageControl1");
  const auto pages = {"TsDimmprofil", "TsGeraeteeinstellungen", "TsKalibrierung", "TsEntwicklung"};
  const auto areaOf = [this](const char* page) {
    return widget<QWidget>(page)->findChild<QScrollArea*>();
  };
  for (const char* page : pages) {
    tabs->setCurrentWidget(widget<QWidget>(page));
    HandlePendingEvents();
    const QScrollArea* area = areaOf(page);
    ASSERT_NE(area, nullptr) << page;
    // A screen smaller than the design size holds the window smaller; the page grows with it.
    const QSize room = area->size() + (kDesignSize - windows.main().size());
    const QSize needed = area->widget()->minimumSizeHint();
    EXPECT_LE(needed.width(), room.width()) << page;
    EXPECT_LE(needed.height(), room.height()) << page;
  }
  windows.main().resize(700, 400);
  for (const char* page : pages) {
    tabs->setCurrentWidget(widget<QWidget>(page));
    HandlePendingEvents();
    EXPECT_TRUE(areaOf(page)->verticalScrollBar()->isVisible()) << page;
  }
}

}  // namespace
}  // namespace q6
