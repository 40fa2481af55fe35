/*
 * Drives the trend window model against a fake platform. The fixture feeds it RAM images in which
 * only the UAcMittel word is set, with the fake clock's seconds as the poll time. The tests check
 * pausing, the limit of two units on the value axes, zooming, panning, selection and cursor texts,
 * CSV and picture export, and reading a data log in the background beside the live session.
 * Captions come from column 1 of kTextTable, which is why the expected texts are German.
 */
#include "core/trend/trend_form.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/device/ram_map.h"
#include "core/files/atomic_file.h"
#include "core/language/text_table.h"
#include "support/fake_platform.h"

namespace q6 {
namespace {

class TrendFormTest : public ::testing::Test {
 protected:
  TrendFormTest()
      : services(platform.services()), trend(services, [](int row) {
          return std::string(kTextTable[static_cast<std::size_t>(row)][1]);
        }) {
    trend.OnChartChanged.attach([this] { ++redraws; });
    trend.Open(platform.documents);
  }

  // Only the seconds of the fake clock are set; the rest of its time stays as the fake platform
  // starts it, which the expected texts show as 12:00.
  void poll(std::uint16_t uac, int second) {
    RamImage image{};
    image[static_cast<std::size_t>(RamIndex(ram::UAcMittel))].Value = uac;
    platform.clockNow.second = second;
    trend.AddPoll(image);
  }
  CheckBox& box(SeriesId id) { return *trend.series[static_cast<std::size_t>(id)]; }

  test::FakePlatform platform;
  PlatformServices services;
  TTrendForm trend;
  int redraws = 0;
};

TEST_F(TrendFormTest, ShowsEveryPollUntilPausedThenHoldsTheChart) {
  poll(2300, 0);
  poll(2310, 1);
  EXPECT_EQ(trend.chart(100).lines.front().points.size(), 2U);
  trend.BtPauseClick();
  EXPECT_EQ(trend.BtPause.caption(), "Weiter");
  // Even with the clock set back: kept, but not shown while paused.
  poll(2320, 0);
  poll(2330, 3);
  // The paused chart keeps its two points while the live store takes all four polls, the one with
  // the clock set back included; resuming shows all four.
  EXPECT_EQ(trend.liveStore().size(), 4U);
  EXPECT_EQ(trend.chart(100).lines.front().points.size(), 2U);
  trend.BtPauseClick();
  EXPECT_EQ(trend.BtPause.caption(), "Anhalten");
  EXPECT_EQ(trend.chart(100).lines.front().points.size(), 4U);
}

TEST_F(TrendFormTest, TwoValueAxesAtMost) {
  // Volts and watts are checked from the start.
  ASSERT_EQ(trend.chart(10).axes.size(), 2U);
  // UAc and UAcSoll in volts and P Dc in watts start checked, so a third unit is refused: the box
  // springs back unchecked and a message says why. Unchecking P Dc frees the second axis for the
  // temperature, and the message clears.
  box(SeriesId::Temp1).setChecked(true);
  EXPECT_FALSE(box(SeriesId::Temp1).checked());
  EXPECT_EQ(trend.LbMeldung.caption(), "Höchstens zwei Einheiten gleichzeitig");
  box(SeriesId::PDc).setChecked(false);
  box(SeriesId::Temp1).setChecked(true);
  EXPECT_TRUE(box(SeriesId::Temp1).checked());
  const auto chart = trend.chart(10);
  ASSERT_EQ(chart.axes.size(), 2U);
  EXPECT_EQ(chart.axes[0].unit, "V");
  EXPECT_EQ(chart.axes[1].unit, "°C");
  EXPECT_EQ(trend.LbMeldung.caption(), "");
}

TEST_F(TrendFormTest, ZoomsPansAndSumsUpASelection) {
  // 50 polls one second apart span 49000 ms; ZoomIn halves that to 24500, Later pans by a tenth of
  // the shown span, 2450 ms, and ShowAll returns to the full span.
  for (int s = 0; s < 50; ++s) poll(static_cast<std::uint16_t>(2000 + s), s);
  const auto all = trend.chart(100);
  EXPECT_EQ(all.to - all.from, 49000);
  trend.KeyDown(TrendKey::ZoomIn);
  auto zoomed = trend.chart(100);
  EXPECT_EQ(zoomed.to - zoomed.from, 24500);
  trend.KeyDown(TrendKey::Later);
  EXPECT_EQ(trend.chart(100).from, zoomed.from + 2450);
  trend.KeyDown(TrendKey::ShowAll);
  EXPECT_EQ(trend.chart(100).from, all.from);

  // With a comma as decimal sign, the selection from 10 s to 19 s covers UAc words 2010 to 2019,
  // so min 201,0, max 201,9 and mean 201,45; each mean carries one decimal more than its values.
  platform.decimal = ',';
  trend.Select(all.from + 10000, all.from + 19000);
  EXPECT_EQ(trend.LbAuswahl.caption(),
            "Auswahl 12:00:10 – 12:00:19\nUAc: min 201,0, max 201,9, Ø 201,45 V\n"
            "UAcSoll: min 0,0, max 0,0, Ø 0,00 V\nP Dc: min 0, max 0, Ø 0,0 W");
  // The cursor at 12.4 s reports the 12 s sample, 201,2 V, and the two state words.
  trend.CursorAt(all.from + 12400);
  EXPECT_EQ(trend.LbCursor.caption(),
            "12:00:12   UAc 201,2 V   UAcSoll 0,0 V   P Dc 0 W   Regime 0   DimZone 0");
}

TEST_F(TrendFormTest, ExportsTheShownSpanAsCsv) {
  for (int s = 0; s < 3; ++s) poll(static_cast<std::uint16_t>(2300 + s), s);
  const auto path = platform.dir.path() / "out";
  // The form proposes verlauf.csv; the answer comes without extension and the file is written as
  // out.csv.
  platform.saveAnswers = {path.string()};
  trend.BtCsvClick();
  ASSERT_EQ(platform.saveRequests.size(), 1U);
  EXPECT_EQ(platform.saveRequests[0].fileName, "verlauf.csv");
  const auto csv = ReadWholeFile(platform.dir.path() / "out.csv");
  ASSERT_TRUE(csv);
  EXPECT_EQ(*csv,
            "\xEF\xBB\xBFTime,UAc [V],UAcSoll [V],P Dc [W]\r\n"
            "2025-01-01T12:00:00.000,230.0,0.0,0\r\n"
            "2025-01-01T12:00:01.000,230.1,0.0,0\r\n"
            "2025-01-01T12:00:02.000,230.2,0.0,0\r\n");
  // Its columns are the three default series over all three polls.
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TrendFormTest, APictureTheViewCannotRenderIsReported) {
  // Without renderPicture there is no picture, so saving reports a message instead of writing.
  // Once renderPicture returns bytes they land in the file unchanged; saveAnswers is filled again
  // for the second dialog.
  platform.saveAnswers = {(platform.dir.path() / "bild.png").string()};
  trend.BtBildClick();
  ASSERT_EQ(platform.messages.size(), 1U);
  EXPECT_TRUE(platform.messages[0].starts_with("Datei nicht gespeichert: "));
  trend.renderPicture = [] { return std::string("\x89PNG"); };
  platform.saveAnswers = {(platform.dir.path() / "bild.png").string()};
  trend.BtBildClick();
  EXPECT_EQ(ReadWholeFile(platform.dir.path() / "bild.png"), "\x89PNG");
}

TEST_F(TrendFormTest, OpensADataLogBesideTheLiveSession) {
  poll(2300, 0);
  const auto path = platform.dir.path() / "datalog.txt";
  {
    std::ofstream log(path, std::ios::binary);
    for (int line = 0; line < 3; ++line) {
      log << "12.12.2026\t20:35:4" << line << "\t";
      // The word at index 1 takes 2000 plus the line number, and the closing line of noise makes
      // one bad line.
      for (int i = 0; i < kRamImageWords; ++i) log << (i == 1 ? 2000 + line : 0) << "\t";
      log << "\r\n";
    }
    log << "kaputt\r\n";
  }
  platform.openAnswers = {path.string()};
  trend.BtDatalogClick();
  // While reading, the open button is disabled and the progress bar shown.
  EXPECT_FALSE(trend.BtDatalog.enabled());
  EXPECT_TRUE(trend.PbDatalog.visible());
  // The reading reports through the executor; the window model only changes when it runs them.
  while (trend.PbDatalog.visible()) {
    ASSERT_TRUE(platform.executor.waitForTask());
    platform.executor.runPending();
  }
  EXPECT_TRUE(trend.BtDatalog.enabled());
  // Afterwards the view shows the three log samples, counts one unreadable line and names the file
  // in the caption. A poll now goes only to the live store, so going back to live shows both polls
  // and the plain caption.
  EXPECT_EQ(trend.shownStore().size(), 3U);
  EXPECT_EQ(trend.LbMeldung.caption(), "Nicht lesbare Zeilen: 1");
  EXPECT_EQ(trend.caption(), "Verlauf – Datenlog datalog.txt");
  // Polls go on into the live session.
  poll(2301, 1);
  EXPECT_EQ(trend.shownStore().size(), 3U);
  trend.BtLiveClick();
  EXPECT_EQ(trend.shownStore().size(), 2U);
  EXPECT_EQ(trend.caption(), "Verlauf");
}

}  // namespace
}  // namespace q6
