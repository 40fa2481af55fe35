#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/shell/platform_services.h"

namespace q6 {

// The RAM words that set the dimmer's clock, in the order they are written.
inline constexpr std::array<std::uint16_t, 4> kClockSettingAddresses = {0x0100, 0x0102, 0x0104,
                                                                        0x0106};
// "StatusSetBits" value that makes the dimmer take over the clock-setting words.
inline constexpr std::uint16_t kTakeOverClock = 1;

// The PC time in its zone's standard (winter) time: while the zone keeps its summer time the
// daylight bias (a fraction of a day, usually negative) is added. Unchanged when the zone is
// unknown.
LocalDateTime DeviceStandardTime(const ZonedDateTime& now, const std::optional<ZoneOffsets>& zone);

// minute·256 + second, weekday·256 + hour (1 = Sunday … 7 = Saturday), month·256 + day,
// year − 2000. Nothing for a year before 2000, which the year word cannot hold.
std::optional<std::array<std::uint16_t, 4>> ClockSettingWords(const LocalDateTime& t);

}  // namespace q6
