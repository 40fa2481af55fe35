#include <QTimeZone>
#include <algorithm>
#include <map>

#include "platform/shell/qt_platform.h"

namespace q6::platform {
namespace {

// Of the twelve mid-month days: a quarter of the year.
constexpr int kSeasonMonths = 3;

}  // namespace

QtWallClock::QtWallClock(std::function<QDateTime()> moment) : moment_(std::move(moment)) {}

LocalDateTime QtWallClock::now() const { return zonedNow().local; }

PreciseDateTime QtWallClock::preciseNow() const {
  const QDateTime now = moment_().toLocalTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()},
          time.msec()};
}

ZonedDateTime QtWallClock::zonedNow() const {
  const QDateTime now = moment_().toLocalTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()},
          now.offsetFromUtc() / 60};
}

std::optional<ZoneOffsets> QtWallClock::zoneOffsets() const {
  const QTimeZone zone = QTimeZone::systemTimeZone();
  if (!zone.isValid()) return std::nullopt;
  // Each offset of this year's mid-month days, with the number of months it is kept on.
  const int year = moment_().toLocalTime().date().year();
  std::map<int, int> monthsKept;
  for (int month = 1; month <= 12; ++month)
    ++monthsKept[zone.offsetFromUtc(QDateTime(QDate(year, month, 15), QTime(12, 0), Qt::UTC))];
  // Standard time is the smallest offset kept for a season: in either hemisphere, and also where
  // the zone database counts the winter hour as a daylight saving of minus one hour (Ireland). A
  // shorter spell, such as Morocco's hour back during Ramadan, only interrupts it.
  const auto season = std::ranges::find_if(
      monthsKept, [](const auto& offset) { return offset.second >= kSeasonMonths; });
  const int standard = (season != monthsKept.end() ? season : monthsKept.begin())->first;
  const int summer = monthsKept.rbegin()->first;
  return ZoneOffsets{standard / 60, summer / 60};
}

}  // namespace q6::platform
