/*
 * Tells summer time from the zone's offsets. For example, standard 60 and daylight 120 minutes
 * give a bias of −60/1440 ≈ −0.042 day.
 */
#include "core/service/summer_time.h"

namespace q6 {
namespace {

constexpr double kMinutesPerDay = 1440.0;

}  // namespace

bool IsSummerTime(const ZonedDateTime& t, const ZoneOffsets& zone) {
  return t.utcOffsetMinutes > zone.standardMinutes;
}

double GetDaylightBias(const std::optional<ZoneOffsets>& zone) {
  if (!zone) return 0.0;
  return -(zone->daylightMinutes - zone->standardMinutes) / kMinutesPerDay;
}

}  // namespace q6
