/*
 * Tests the data-log reader from single fields up to whole files. ParseDatalogTime is checked on
 * dates and times written under German and English system settings. ParseDatalogLine is checked on
 * telling sample, header, blank and bad lines apart. ReadDatalog is checked on three encodings, a
 * last line without its end, a missing file and a progress callback that stops the reading. The
 * helpers build tab-separated lines with a tab after every field, so single fields can be cut or
 * swapped.
 */
#include "core/trend/datalog_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/device/ram_map.h"
#include "core/files/text_encoding.h"
#include "support/temp_dir.h"

namespace q6 {
namespace {

// A line as the logger writes it: date, time and the 80 words, each field followed by a tab.
std::string LogLine(const std::string& date, const std::string& time, std::uint16_t uac) {
  // Every word holds its own index except the UAcMittel word, which holds uac, so a sample's UAc
  // value shows which line it came from.
  std::string line = date + "\t" + time + "\t";
  for (int i = 0; i < kRamImageWords; ++i)
    line += std::to_string(i == RamIndex(ram::UAcMittel) ? uac : i) + "\t";
  return line + "\r\n";
}

// The heading row, one name per RAM word from RamWordName; the reader must pass over it without
// counting it as a bad line.
std::string Header() {
  std::string line = "Date\tTime\t";
  for (int i = 0; i < kRamImageWords; ++i) line += RamWordName(i) + "\t";
  return line + "\r\n";
}

// Each byte of the Windows-1252 text becomes one little-endian UTF-16 unit, the byte followed by a
// zero byte, after two leading marker bytes.
std::string Utf16Le(const std::string& utf8) {
  std::string out = "\xFF\xFE";
  // The texts here are Latin-1, one UTF-16 unit each.
  for (const char c : Utf8ToCp1252(utf8)) {
    out += c;
    out += '\0';
  }
  return out;
}

// Dotted dates read day first and slashed ones month first, unless the first number exceeds 12 as
// in 24/12/2026; a two-digit year 26 reads as 2026. 12:30 PM is noon and 12:30 am is half past
// midnight, while 29 February 2025, month 13, 24:00:00 and 13 PM give no time.
TEST(DatalogTime, ReadsEitherLocalesDate) {
  struct Case {
    const char* date;
    const char* time;
    std::optional<LocalDateTime> when;
  };
  for (const auto& [date, time, when] : {
           Case{"12.12.2026", "20:35:40", LocalDateTime{2026, 12, 12, 20, 35, 40}},
           Case{"05.01.26", "07:00:01", LocalDateTime{2026, 1, 5, 7, 0, 1}},
           Case{"1/5/2026", "7:00:01 AM", LocalDateTime{2026, 1, 5, 7, 0, 1}},
           Case{"12/24/2026", "12:30:00 PM", LocalDateTime{2026, 12, 24, 12, 30, 0}},
           Case{"12/24/2026", "12:30:00 am", LocalDateTime{2026, 12, 24, 0, 30, 0}},
           Case{"24/12/2026", "23:59:59", LocalDateTime{2026, 12, 24, 23, 59, 59}},
           Case{"2026-12-24", "23:59:59", LocalDateTime{2026, 12, 24, 23, 59, 59}},
           Case{"29.02.2025", "00:00:00", std::nullopt},
           Case{"12.13.2026", "00:00:00", std::nullopt},
           Case{"12.12.2026", "24:00:00", std::nullopt},
           Case{"12.12.2026", "13:00:00 PM", std::nullopt},
           Case{"12.12.2026", "12:00", std::nullopt},
           Case{"heute", "12:00:00", std::nullopt},
           // Signs are no digits: no time before midnight, no month -1, no year -5 as 1995.
           Case{"12.12.2026", "-1:00:00", std::nullopt},
           Case{"12.12.2026", "-52753321:59:58", std::nullopt},
           Case{"12.12.2026", "12:-1:00", std::nullopt},
           Case{"12.12.2026", "+1:00:00", std::nullopt},
           Case{"2026--1-05", "00:00:00", std::nullopt},
           Case{"01.01.-5", "00:00:00", std::nullopt},
           Case{"", "", std::nullopt},
       }) {
    // FromTrendTime turns the read time back into calendar fields for the comparison.
    const auto read = ParseDatalogTime(date, time);
    if (!when) {
      EXPECT_FALSE(read) << date << " " << time;
      continue;
    }
    ASSERT_TRUE(read) << date << " " << time;
    EXPECT_EQ(FromTrendTime(*read), *when) << date << " " << time;
  }
}

// The first line passed has its CR LF cut off while the header keeps its own, and a lone CR counts
// as blank. Each bad line differs from a good one in one way: one word fewer or more, 65536 which
// does not fit 16 bits, a negative word, no words, no fields at all, or 31 February.
TEST(DatalogLines, TellsSamplesHeadersAndBadLines) {
  TrendSample sample;
  const std::string good = LogLine("12.12.2026", "20:35:40", 2305);
  EXPECT_EQ(ParseDatalogLine(good.substr(0, good.size() - 2), sample), DatalogLine::Sample);
  // 2305 tenths read as 230.5.
  EXPECT_EQ(SeriesValue(sample, SeriesId::UAc), 230.5);
  EXPECT_EQ(ParseDatalogLine(Header(), sample), DatalogLine::Header);
  EXPECT_EQ(ParseDatalogLine("\r", sample), DatalogLine::Blank);
  // The search starts before the final tab, so the cut drops the last word and keeps the tab that
  // ends the word before it.
  std::string tooShort = good.substr(0, good.rfind('\t', good.size() - 4) + 1);
  std::string tooLong = good.substr(0, good.size() - 2) + "7\t";
  std::string tooBig = good;
  tooBig.replace(tooBig.find("\t2305\t"), 6, "\t65536\t");
  std::string negative = good;
  negative.replace(negative.find("\t2305\t"), 6, "\t-5\t");
  for (const std::string& bad :
       {tooShort, tooLong, tooBig, negative, std::string("12.12.2026\t20:35:40"),
        std::string("garbage"), LogLine("31.02.2026", "20:35:40", 1)})
    EXPECT_EQ(ParseDatalogLine(bad, sample), DatalogLine::Bad) << bad;
}

// Each call replaces the same datalog.txt in the fixture's temporary folder and writes the bytes
// unchanged.
class DatalogReaderTest : public ::testing::Test {
 protected:
  std::filesystem::path write(const std::string& bytes) {
    const auto path = dir_.path() / "datalog.txt";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  test::TempDir dir_;
};

TEST_F(DatalogReaderTest, ReadsBothEncodingsAndCountsBadLines) {
  // Two runs appended to one file, the second on an English system, with a line cut short by a
  // crash and a line of noise.
  const std::string text = Header() + LogLine("12.12.2026", "20:35:40", 2301) +
                           LogLine("12.12.2026", "20:35:45", 2302) + "12.12.2026\t20:35:5" +
                           "\r\n" + Header() + LogLine("12/12/2026", "8:40:00 PM", 2303) +
                           "äöü\r\n" + LogLine("12/12/2026", "8:40:05 PM", 2304);
  struct Case {
    const char* encoding;
    std::string bytes;
  };
  // Headers count neither as samples nor as bad lines; the cut line and the umlaut noise are the
  // two bad ones, and the second run's 8:40:05 PM reads as 20:40:05. The Windows-1252 case
  // converts the UTF-8 literal first, so its umlauts arrive as single bytes.
  for (const auto& [encoding, bytes] :
       {Case{"Windows-1252", Utf8ToCp1252(text)}, Case{"UTF-16 LE", Utf16Le(text)},
        Case{"UTF-8 with BOM", "\xEF\xBB\xBF" + text}}) {
    TrendStore store;
    const DatalogSummary summary = ReadDatalog(write(bytes), store);
    EXPECT_FALSE(summary.error) << encoding;
    EXPECT_EQ(summary.samples, 4U) << encoding;
    EXPECT_EQ(summary.badLines, 2U) << encoding;
    ASSERT_EQ(store.size(), 4U) << encoding;
    EXPECT_EQ(IsoText(store[0].time), "2026-12-12T20:35:40.000") << encoding;
    EXPECT_EQ(IsoText(store[3].time), "2026-12-12T20:40:05.000") << encoding;
    // UAc words 2301 to 2304 in file order show that no good line was skipped or reordered.
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(store[i].word(SampleWord::UAcMittel), 2301 + i) << encoding;
  }
}

TEST_F(DatalogReaderTest, ALastLineWithoutItsEndIsRead) {
  std::string text = LogLine("12.12.2026", "20:35:40", 2301);
  // Removing the two closing bytes leaves the line ending in its last tab, which still yields one
  // sample.
  text.resize(text.size() - 2);
  TrendStore store;
  EXPECT_EQ(ReadDatalog(write(text), store).samples, 1U);
}

TEST_F(DatalogReaderTest, AMissingFileIsAnError) {
  TrendStore store;
  const DatalogSummary summary = ReadDatalog(dir_.path() / "none.txt", store);
  ASSERT_TRUE(summary.error);
  // The error text names the missing file, and the store stays empty.
  EXPECT_NE(summary.error->find("none.txt"), std::string::npos);
  EXPECT_TRUE(store.empty());
}

TEST_F(DatalogReaderTest, ProgressCanStopTheReading) {
  std::string text;
  // More than one chunk of the reader.
  while (text.size() < (std::size_t{3} << 20)) text += LogLine("12.12.2026", "20:35:40", 1);
  TrendStore store;
  int calls = 0;
  // The callback gets the share read so far, within (0, 1], and its result decides whether to go
  // on: true on the first call, false on the second, so reading stops after two reports and the
  // summary says cancelled.
  const DatalogSummary summary = ReadDatalog(write(text), store, [&](double share) {
    EXPECT_GT(share, 0.0);
    EXPECT_LE(share, 1.0);
    return ++calls < 2;
  });
  EXPECT_TRUE(summary.cancelled);
  EXPECT_EQ(calls, 2);
  // The bound is derived from the file size; staying under it shows the reading stopped before
  // storing every line.
  EXPECT_LT(store.size(), text.size() / 300);
}

}  // namespace
}  // namespace q6
