/*
 * Builds the whole export in one string: the heading from each series' name and unit, then per
 * sample its ISO time and each value, written by to_chars in fixed notation with the series'
 * decimals, so the decimal point does not follow the locale.
 */
#include "core/trend/trend_csv.h"

#include <algorithm>
#include <charconv>

namespace q6 {

std::string TrendCsv(const TrendStore& store, std::size_t first, std::size_t last,
                     std::span<const SeriesId> series) {
  std::string csv = "\xEF\xBB\xBFTime";
  for (const SeriesId id : series) {
    const SeriesInfo& info = InfoOf(id);
    csv.append(",").append(info.name).append(" [").append(info.unit).append("]");
  }
  csv += "\r\n";
  // `last` is clamped to the store's size; a `first` at or past it leaves only the heading.
  last = std::min(last, store.size());
  for (std::size_t i = first; i < last; ++i) {
    csv += IsoText(store[i].time);
    for (const SeriesId id : series) {
      csv += ',';
      const auto value = SeriesValue(store[i], id);
      if (!value) continue;
      char text[32];
      const auto end = std::to_chars(text, text + sizeof text, *value, std::chars_format::fixed,
                                     InfoOf(id).decimals)
                           .ptr;
      csv.append(text, end);
    }
    csv += "\r\n";
  }
  return csv;
}

}  // namespace q6
