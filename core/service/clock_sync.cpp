/*
 * Turns the PC's zoned time into the dimmer's standard time, using calendar arithmetic from
 * std::chrono. It then packs the result into the four clock words, two byte-sized fields per word.
 */
#include "core/service/clock_sync.h"

#include <chrono>
#include <cmath>

#include "core/service/summer_time.h"

namespace q6 {
namespace {

using namespace std::chrono;

constexpr int kFirstEncodableYear = 2000;
constexpr double kMinutesPerDay = 1440.0;

// Only the low byte is masked to 8 bits. For example, Pair(30, 15) is 30·256 + 15 = 7695.
std::uint16_t Pair(unsigned high, unsigned low) {
  return static_cast<std::uint16_t>((high << 8) | (low & 0xFFU));
}

}  // namespace

LocalDateTime DeviceStandardTime(const ZonedDateTime& now, const std::optional<ZoneOffsets>& zone) {
  const LocalDateTime& local = now.local;
  if (!zone || !IsSummerTime(now, *zone)) return local;
  const double daylightBias = GetDaylightBias(zone);
  const sys_days date{year{local.year} / local.month / local.day};
  // With standard 60 and daylight 120 minutes the bias is −60/1440 of a day, or −60 minutes. So
  // 00:30 in summer becomes 23:30 of the day before, and sys_days carries the date back.
  const sys_seconds shifted = date + hours{local.hour} + minutes{local.minute} +
                              seconds{local.second} +
                              minutes{std::lround(daylightBias * kMinutesPerDay)};
  const sys_days day = floor<days>(shifted);
  const year_month_day ymd{day};
  const hh_mm_ss clock{shifted - day};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(unsigned(ymd.month())),
          static_cast<int>(unsigned(ymd.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

std::optional<std::array<std::uint16_t, 4>> ClockSettingWords(const LocalDateTime& t) {
  if (t.year < kFirstEncodableYear) return std::nullopt;
  // c_encoding counts Sunday as 0, so +1 gives the 1 … 7 weekday. For example, a Sunday at 14 h
  // gives 1·256 + 14 = 270.
  const weekday day{sys_days{year{t.year} / t.month / t.day}};
  return std::array<std::uint16_t, 4>{
      Pair(static_cast<unsigned>(t.minute), static_cast<unsigned>(t.second)),
      Pair(day.c_encoding() + 1, static_cast<unsigned>(t.hour)),
      Pair(static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)),
      static_cast<std::uint16_t>(t.year - kFirstEncodableYear)};
}

}  // namespace q6
