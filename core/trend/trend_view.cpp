#include "core/trend/trend_view.h"

#include <algorithm>

namespace q6 {

std::vector<ChartPoint> Decimate(const TrendStore& store, SeriesId id, std::size_t first,
                                 std::size_t last, std::size_t buckets) {
  last = std::min(last, store.size());
  std::vector<ChartPoint> points;
  if (first >= last || buckets == 0) return points;
  const std::size_t count = last - first;
  if (count <= 2 * buckets) {
    points.reserve(count);
    for (std::size_t i = first; i < last; ++i)
      if (const auto value = SeriesValue(store[i], id)) points.push_back({store[i].time, *value});
    return points;
  }
  points.reserve(2 * buckets);
  for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
    const std::size_t begin = first + count * bucket / buckets;
    const std::size_t end = first + count * (bucket + 1) / buckets;
    std::optional<ChartPoint> low;
    std::optional<ChartPoint> high;
    for (std::size_t i = begin; i < end; ++i) {
      const auto value = SeriesValue(store[i], id);
      if (!value) continue;
      const ChartPoint point{store[i].time, *value};
      if (!low || point.value < low->value) low = point;
      if (!high || point.value > high->value) high = point;
    }
    if (!low) continue;
    if (low->time == high->time) {
      points.push_back(*low);
    } else if (low->time < high->time) {
      points.push_back(*low);
      points.push_back(*high);
    } else {
      points.push_back(*high);
      points.push_back(*low);
    }
  }
  return points;
}

std::optional<SpanStats> Stats(const TrendStore& store, SeriesId id, std::size_t first,
                               std::size_t last) {
  last = std::min(last, store.size());
  SpanStats stats;
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) {
    const auto value = SeriesValue(store[i], id);
    if (!value) continue;
    stats.min = stats.count == 0 ? *value : std::min(stats.min, *value);
    stats.max = stats.count == 0 ? *value : std::max(stats.max, *value);
    sum += *value;
    ++stats.count;
  }
  if (stats.count == 0) return std::nullopt;
  stats.mean = sum / static_cast<double>(stats.count);
  return stats;
}

std::vector<StateSegment> StateBand(const TrendStore& store, std::size_t first, std::size_t last,
                                    TrendTime minimum) {
  last = std::min(last, store.size());
  std::vector<StateSegment> band;
  for (std::size_t i = first; i < last; ++i) {
    const TrendSample& sample = store[i];
    const auto regime = sample.word(SampleWord::Regime);
    const auto zone = sample.word(SampleWord::DimZone);
    if (!band.empty()) {
      StateSegment& current = band.back();
      current.to = sample.time;
      if (current.regime == regime && current.dimZone == zone) continue;
      // A stretch too short to see gives its place to the state that follows.
      if (current.to - current.from < minimum) {
        current.regime = regime;
        current.dimZone = zone;
        continue;
      }
    }
    band.push_back({sample.time, sample.time, regime, zone});
  }
  return band;
}

}  // namespace q6
