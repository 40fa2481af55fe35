/*
 * Converts between LocalDateTime and TrendTime using std::chrono's civil calendar. Division floors
 * instead of truncating, so times before 1970 still get the right day and a millisecond-of-day
 * between 0 and one day. IsoText formats the result with milliseconds.
 */
#include "core/trend/trend_time.h"

#include <chrono>
#include <cstdio>

namespace q6 {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// C++ division truncates toward zero, and this rounds down: -1/1000 gives 0, 0 > -1, so the result
// is -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

TrendTime ToTrendTime(const LocalDateTime& when, int millisecond) {
  using namespace std::chrono;
  // Composing year/month/day into sys_days gives days since 1970-01-01, negative before it.
  const sys_days day = year{when.year} / when.month / when.day;
  return day.time_since_epoch().count() * kMsPerDay +
         ((when.hour * 60LL + when.minute) * 60 + when.second) * 1000 + millisecond;
}

LocalDateTime FromTrendTime(TrendTime time) {
  using namespace std::chrono;
  const std::int64_t days = FloorDiv(time, kMsPerDay);
  // Always within 0 to 86,399,999 thanks to the floor.
  const std::int64_t ms = time - days * kMsPerDay;
  const year_month_day date{sys_days{std::chrono::days{days}}};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(ms / 3'600'000),
          static_cast<int>(ms / 60'000 % 60),
          static_cast<int>(ms / 1000 % 60)};
}

std::string IsoText(TrendTime time) {
  const LocalDateTime t = FromTrendTime(time);
  // For example, a time of -1 gives 999, the last millisecond of 1969-12-31.
  const auto ms = static_cast<int>(time - FloorDiv(time, 1000) * 1000);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", t.year, t.month, t.day,
                t.hour, t.minute, t.second, ms);
  return text;
}

}  // namespace q6
