// The trend window of the whole program, offscreen, fed by the quendaris-dimmer program.

#include <QAction>
#include <QChart>
#include <QLineSeries>

#include "core/files/atomic_file.h"
#include "program_fixture.h"

namespace q6 {
namespace {

// Adds access to the trend window and a count of stored poll replies to the whole-program fixture.
class TrendWindowTest : public test::ProgramTest {
 protected:
  ui::TrendWindow& trend() { return windows.trendForm(); }
  // The points of the first line the window draws, or -1 while it draws none.
  qsizetype shownPoints() {
    // Reads only the chart's first series. The -1 returned before any series exists keeps
    // conditions such as >= 2 false.
    const auto* view = trend().findChild<ui::TrendChartView*>();
    const auto series = view->chart()->series();
    if (series.isEmpty()) return -1;
    return static_cast<const QLineSeries*>(series.front())->count();
  }
  bool pollsPass(std::uint32_t count) {
    // Counts from the replies stored now. For example, with 40 stored and count 3, it waits until
    // 43 are stored.
    const std::uint32_t until = form().RamRepliesStored + count;
    return serveUntil([this, until] { return form().RamRepliesStored >= until; });
  }
};

TEST_F(TrendWindowTest, OpensFromTheMenuGrowsWithThePollsHoldsWhenPausedAndExports) {
  windows.main().findChild<QAction*>("MpVerlauf")->trigger();
  ASSERT_TRUE(serveUntil([this] { return trend().isVisible(); }));
  EXPECT_FALSE(trend().isModal());
  // The window is not modal, so the main window stays usable beside it.
  EXPECT_TRUE(windows.main().isEnabled());

  startDimmer();
  pressSwitch();
  ASSERT_TRUE(serveUntil([this] { return live(); })) << ::testing::PrintToString(platform.messages);
  ASSERT_TRUE(serveUntil([this] { return shownPoints() >= 2; }));
  const qsizetype before = shownPoints();
  // A later, larger count shows that new polls keep adding points.
  ASSERT_TRUE(serveUntil([this, before] { return shownPoints() > before; }));

  auto* view = trend().findChild<ui::TrendChartView*>();
  // The redraw count is taken before the pause, so the wait below sees a redraw made after it.
  const int redraws = view->redraws();
  QTest::mouseClick(trend().findChild<QPushButton*>("BtPause"), Qt::LeftButton);
  EXPECT_EQ(trend().findChild<QPushButton*>("BtPause")->text(), "Weiter");
  ASSERT_TRUE(serveUntil([view, redraws] { return view->redraws() > redraws; }));
  const qsizetype held = shownPoints();
  ASSERT_TRUE(pollsPass(3));
  // Drawn afresh, the chart still ends where the pause began.
  view->redraw();
  EXPECT_EQ(shownPoints(), held);
  // The live store keeps growing during the pause while the chart holds at held points.
  EXPECT_GT(app.trendForm().liveStore().size(), static_cast<std::size_t>(held));

  const auto csv = platform.dir.path() / "verlauf.csv";
  // The scripted answer to the next save dialog.
  platform.saveAnswers = {csv.string()};
  QTest::mouseClick(trend().findChild<QPushButton*>("BtCsv"), Qt::LeftButton);
  const auto written = ReadWholeFile(csv);
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->starts_with("\xEF\xBB\xBFTime,UAc [V],UAcSoll [V],P Dc [W]\r\n"));
  // The heading and one row per point of a line, as none is thinned yet.
  EXPECT_EQ(std::count(written->begin(), written->end(), '\n'), held + 1);

  const auto png = platform.dir.path() / "verlauf.png";
  platform.saveAnswers = {png.string()};
  QTest::mouseClick(trend().findChild<QPushButton*>("BtBild"), Qt::LeftButton);
  const auto picture = ReadWholeFile(png);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->starts_with("\x89PNG"));
  EXPECT_TRUE(platform.messages.empty()) << ::testing::PrintToString(platform.messages);

  // Pressing the button again resumes, and the chart must grow past the held points.
  QTest::mouseClick(trend().findChild<QPushButton*>("BtPause"), Qt::LeftButton);
  ASSERT_TRUE(serveUntil([this, held] { return shownPoints() > held; }));
}

}  // namespace
}  // namespace q6
