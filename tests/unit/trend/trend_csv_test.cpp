/*
 * Checks TrendCsv, which turns a half-open index range of stored samples into CSV text: three
 * leading marker bytes, a Time column in ISO form with milliseconds, then one column per requested
 * series in the requested order, headed by name and unit, with CR LF line ends.
 */
#include "core/trend/trend_csv.h"

#include <gtest/gtest.h>

#include <vector>

namespace q6 {
namespace {

// Words not listed stay zero, so a series missing from a sample reads 0.
TrendSample Sample(TrendTime time, std::initializer_list<std::pair<SampleWord, std::uint16_t>> w) {
  TrendSample sample{.time = time};
  for (const auto& [which, value] : w) sample.words[static_cast<std::size_t>(which)] = value;
  return sample;
}

TEST(TrendCsv, WritesTheSpanExactly) {
  using enum SampleWord;
  TrendStore store;
  // Times count milliseconds: 1750 after 01:59:58.250 is 02:00:00.000 and 3000 after it is
  // 02:00:01.250.
  const TrendTime start = ToTrendTime({2026, 3, 29, 1, 59, 58}, 250);
  store.add(Sample(start, {{UAcMittel, 2305}, {TempKK1, 0xFFF6}, {PDc, 412}, {FreqIst, 62}}));
  store.add(Sample(start + 1750, {{UAcMittel, 0}, {TempKK1, 455}, {PDc, 0}, {FreqIst, 0}}));
  store.add(Sample(start + 3000, {{UAcMittel, 65535}, {TempKK1, 0x8000}, {PDc, 65535}}));

  struct Case {
    const char* what;
    std::size_t first;
    std::size_t last;
    std::vector<SeriesId> series;
    std::string csv;
  };
  // Values follow each series' scale: UAc in unsigned tenths, so 65535 gives 6553.5; temperatures
  // in signed tenths, so 0xFFF6 gives -1.0 and 0x8000 gives -3276.8; power and frequency as whole
  // numbers. Rows run from first up to but not including last, clamped to the store, so 2 to 2
  // gives only the heading and 2 to 99 the last row.
  const std::vector<Case> cases = {
      {"all rows, units in the headings",
       0,
       3,
       {SeriesId::UAc, SeriesId::Temp1, SeriesId::PDc},
       "\xEF\xBB\xBFTime,UAc [V],KK_Temp1 [°C],P Dc [W]\r\n"
       "2026-03-29T01:59:58.250,230.5,-1.0,412\r\n"
       "2026-03-29T02:00:00.000,0.0,45.5,0\r\n"
       "2026-03-29T02:00:01.250,6553.5,-3276.8,65535\r\n"},
      {"a part, another order",
       1,
       2,
       {SeriesId::Freq, SeriesId::UAc},
       "\xEF\xBB\xBFTime,FreqIst [Hz],UAc [V]\r\n"
       "2026-03-29T02:00:00.000,0,0.0\r\n"},
      {"no series", 0, 1, {}, "\xEF\xBB\xBFTime\r\n2026-03-29T01:59:58.250\r\n"},
      {"an empty span", 2, 2, {SeriesId::PRedIst}, "\xEF\xBB\xBFTime,PRedIst [%]\r\n"},
      {"a span past the end",
       2,
       99,
       {SeriesId::Idc},
       "\xEF\xBB\xBFTime,I Dc [A]\r\n"
       "2026-03-29T02:00:01.250,0.0\r\n"},
  };
  for (const auto& [what, first, last, series, csv] : cases)
    EXPECT_EQ(TrendCsv(store, first, last, series), csv) << what;
}

}  // namespace
}  // namespace q6
