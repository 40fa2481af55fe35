#pragma once

#include <span>
#include <string>

#include "core/trend/trend_store.h"

namespace q6 {

// Samples [first, last) as CSV in UTF-8 with a byte-order mark (so spreadsheets take "°C" as
// such): a heading row "Time" and "name [unit]" per series, then one row per sample with its
// ISO 8601 time and the values with a decimal point; a value the sample cannot give stays empty.
// Rows end with CR LF.
std::string TrendCsv(const TrendStore& store, std::size_t first, std::size_t last,
                     std::span<const SeriesId> series);

}  // namespace q6
