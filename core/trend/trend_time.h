#pragma once

#include <cstdint>
#include <string>

#include "core/shell/platform_services.h"

namespace q6 {

// A local time as milliseconds since 1970-01-01 00:00 of the same clock, without a zone: the
// data log carries none either.
using TrendTime = std::int64_t;

TrendTime ToTrendTime(const LocalDateTime& when, int millisecond = 0);
LocalDateTime FromTrendTime(TrendTime time);
// "2026-12-12T20:35:40.123"
std::string IsoText(TrendTime time);

}  // namespace q6
