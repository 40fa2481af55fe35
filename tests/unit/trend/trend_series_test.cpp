/*
 * Checks how raw RAM words become trend samples and scaled series values, and how trend times
 * convert to calendar fields and ISO text. Samples come either from a RAM image or from a data-log
 * word array, and both must give the same words.
 */
#include "core/trend/trend_series.h"

#include <gtest/gtest.h>

#include "core/device/ram_map.h"

namespace q6 {
namespace {

// Addresses go through RamIndex to their slot; every other word stays zero.
RamImage ImageWith(std::initializer_list<std::pair<std::uint16_t, std::uint16_t>> words) {
  RamImage image{};
  for (const auto& [address, value] : words)
    image[static_cast<std::size_t>(RamIndex(address))].Value = value;
  return image;
}

TEST(TrendSeries, ScalesEachSeriesAsTheLiveView) {
  struct Case {
    SeriesId id;
    std::uint16_t address;
    std::uint16_t word;
    double value;
  };
  // UAc reads words unsigned in tenths, so 0xFFF6 is 6552.6, while temperatures read them signed
  // in tenths, so 0xFFF6 is -1.0 and 0x8000 is -3276.8; frequency, power and power reduction are
  // whole units.
  for (const auto& [id, address, word, value] : {
           Case{SeriesId::UAc, ram::UAcMittel, 2305, 230.5},
           Case{SeriesId::UAc, ram::UAcMittel, 0xFFF6, 6552.6},  // unsigned
           Case{SeriesId::UAcSoll, ram::UAcSoll, 2300, 230.0},
           Case{SeriesId::Freq, ram::FreqIst, 62, 62.0},
           Case{SeriesId::Uz, ram::UzMittel, 3251, 325.1},
           Case{SeriesId::Idc, ram::IzMittel, 17, 1.7},
           Case{SeriesId::PDc, ram::PDc, 412, 412.0},
           Case{SeriesId::Temp1, ram::TempKK1, 0xFFF6, -1.0},  // signed tenths
           Case{SeriesId::Temp2, ram::TempKK2, 455, 45.5},
           Case{SeriesId::Temp2, ram::TempKK2, 0x8000, -3276.8},
           Case{SeriesId::PRedSoll, ram::PRedSoll, 30, 30.0},
       }) {
    const TrendSample sample = SampleFromImage(ImageWith({{address, word}}), 0);
    const auto scaled = SeriesValue(sample, id);
    ASSERT_TRUE(scaled) << InfoOf(id).name;
    EXPECT_DOUBLE_EQ(*scaled, value) << InfoOf(id).name << " of " << word;
  }
}

TEST(TrendSeries, ActualPowerReductionIsTheShownOne) {
  struct Case {
    std::uint16_t actual;
    std::uint16_t set;
    double shown;
  };
  // In these cases an actual value one above the set value shows as the set value, 31 against 30
  // giving 30, while one below or two above shows the actual value.
  for (const auto& [actual, set, shown] : {Case{31, 30, 30}, Case{10, 11, 10}, Case{32, 30, 32}}) {
    const TrendSample sample =
        SampleFromImage(ImageWith({{ram::PRedIst, actual}, {ram::PRedSoll, set}}), 0);
    EXPECT_EQ(SeriesValue(sample, SeriesId::PRedIst), shown) << actual << "/" << set;
  }
}

TEST(TrendSeries, LogWordsAndImageGiveTheSameSample) {
  std::array<std::uint16_t, kRamImageWords> words{};
  RamImage image{};
  for (int i = 0; i < kRamImageWords; ++i) {
    words[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(1000 + i);
    image[static_cast<std::size_t>(i)].Value = static_cast<std::uint16_t>(1000 + i);
  }
  // Slot i holds 1000 + i in both sources, so DimZone must read 1000 plus its RAM index.
  const TrendSample fromLog = SampleFromWords(words, 5);
  const TrendSample fromPoll = SampleFromImage(image, 5);
  EXPECT_EQ(fromLog.words, fromPoll.words);
  EXPECT_EQ(fromLog.word(SampleWord::DimZone), 1000 + RamIndex(ram::DimZone));
}

TEST(TrendTime, IsoTextRoundTrips) {
  // ToTrendTime takes milliseconds as a separate argument; FromTrendTime returns the calendar
  // fields without them, and dates before 1970 convert as well.
  const TrendTime time = ToTrendTime({2026, 12, 12, 20, 35, 40}, 123);
  EXPECT_EQ(IsoText(time), "2026-12-12T20:35:40.123");
  EXPECT_EQ(FromTrendTime(time), (LocalDateTime{2026, 12, 12, 20, 35, 40}));
  EXPECT_EQ(IsoText(ToTrendTime({1999, 2, 28, 0, 0, 0})), "1999-02-28T00:00:00.000");
  EXPECT_EQ(IsoText(ToTrendTime({1969, 12, 31, 23, 59, 59}, 999)), "1969-12-31T23:59:59.999");
}

}  // namespace
}  // namespace q6
