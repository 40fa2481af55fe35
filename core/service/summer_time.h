#pragma once

#include <optional>

#include "core/shell/platform_services.h"

namespace q6 {

// Whether the PC's zone keeps its summer time at `t`: its offset then is ahead of the zone's
// standard (winter) offset. The zone's own rules decide, so the changeover dates and the
// hemisphere are the zone's.
bool IsSummerTime(const ZonedDateTime& t, const ZoneOffsets& zone);

// The daylight bias of the PC's time zone as a fraction of a day: negative where summer time is
// ahead of standard time, 0 for a zone without daylight saving or when the zone is unknown.
double GetDaylightBias(const std::optional<ZoneOffsets>& zone);

}  // namespace q6
