#include "core/service/summer_time.h"

#include <gtest/gtest.h>

#include "core/service/clock_sync.h"

namespace q6 {
namespace {

// The zone's own rules decide: its offset now against its standard (winter) offset.
TEST(SummerTimeTest, SummerTimeIsWhileTheZoneIsAheadOfItsStandardTime) {
  struct Case {
    const char* zone;
    int offsetNow;
    ZoneOffsets offsets;
    bool summer;
  };
  for (const auto& [zone, offsetNow, offsets, summer] : {
           Case{"Berlin in July", 120, {60, 120}, true},
           Case{"Berlin in January", 60, {60, 120}, false},
           Case{"Dublin in July", 60, {0, 60}, true},
           Case{"Dublin in January", 0, {0, 60}, false},
           Case{"Sydney in January", 660, {600, 660}, true},
           Case{"Sydney in July", 600, {600, 660}, false},
           Case{"Lord Howe Island in January", 660, {630, 660}, true},
           Case{"Tokyo", 540, {540, 540}, false},
           // Morocco's hour back during Ramadan is behind its standard time, not summer time.
           Case{"Casablanca in Ramadan", 0, {60, 60}, false},
       }) {
    EXPECT_EQ(IsSummerTime({{2025, 1, 1, 12, 0, 0}, offsetNow}, offsets), summer) << zone;
  }
}

TEST(SummerTimeTest, DaylightBiasComesFromTheZoneOffsets) {
  EXPECT_DOUBLE_EQ(GetDaylightBias(ZoneOffsets{60, 120}), -60.0 / 1440.0);
  EXPECT_DOUBLE_EQ(GetDaylightBias(ZoneOffsets{630, 660}), -30.0 / 1440.0);
  EXPECT_DOUBLE_EQ(GetDaylightBias(ZoneOffsets{540, 540}), 0.0);
  EXPECT_DOUBLE_EQ(GetDaylightBias(std::nullopt), 0.0);
}

TEST(ClockWordsTest, SummerTimeIsSentAsStandardTime) {
  struct Case {
    ZonedDateTime now;
    std::optional<ZoneOffsets> zone;
    std::array<std::uint16_t, 4> words;
  };
  constexpr ZoneOffsets kBerlin{60, 120};
  for (const auto& [now, zone, words] : {
           Case{{{2015, 7, 15, 14, 30, 5}, 120}, kBerlin, {0x1E05, 0x040D, 0x070F, 15}},
           Case{{{2015, 1, 15, 14, 30, 5}, 60}, kBerlin, {0x1E05, 0x050E, 0x010F, 15}},
           // A zone without daylight saving, or one that cannot be determined, sends the time
           // unchanged.
           Case{{{2015, 7, 15, 14, 30, 5}, 540},
                ZoneOffsets{540, 540},
                {0x1E05, 0x040E, 0x070F, 15}},
           Case{{{2015, 7, 15, 14, 30, 5}, 120}, std::nullopt, {0x1E05, 0x040E, 0x070F, 15}},
           // Half an hour back on Lord Howe Island.
           Case{{{2015, 1, 15, 14, 30, 5}, 660},
                ZoneOffsets{630, 660},
                {0x0005, 0x050E, 0x010F, 15}},
           // Going back an hour can cross midnight into the previous day, month and weekday.
           Case{{{2015, 7, 1, 0, 30, 0}, 120}, kBerlin, {0x1E00, 0x0317, 0x061E, 15}},
           Case{{{2000, 1, 1, 0, 0, 0}, 60}, kBerlin, {0x0000, 0x0700, 0x0101, 0}},
       }) {
    EXPECT_EQ(ClockSettingWords(DeviceStandardTime(now, zone)), words) << now.local.month;
  }
}

TEST(ClockWordsTest, AYearBefore2000CannotBeEncoded) {
  EXPECT_FALSE(ClockSettingWords({1999, 12, 31, 23, 59, 59}).has_value());
}

}  // namespace
}  // namespace q6
