/*
 * Reduces ranges of a TrendStore for drawing. Decimate splits a range into buckets and keeps each
 * bucket's lowest and highest point. It finds them through Scan, which jumps over block-aligned
 * runs using the store's block summaries and reads the samples around them one by one. Stats makes
 * one full pass for the minimum, maximum, mean and count. StateBand builds regime and dimming-zone
 * segments, reading samples at a stride and merging stretches shorter than a minimum into the
 * state that follows.
 */
#include "core/trend/trend_view.h"

#include <algorithm>
#include <cmath>

namespace q6 {
namespace {

// The lowest and the highest point of a stretch of samples.
struct Extreme {
  std::optional<ChartPoint> low;
  std::optional<ChartPoint> high;

  // Strict comparisons keep the earlier point when values tie.
  void take(const TrendStore& store, SeriesId id, std::size_t index) {
    const auto value = SeriesValue(store[index], id);
    if (!value) return;
    const ChartPoint point{store[index].time, *value};
    if (!low || point.value < low->value) low = point;
    if (!high || point.value > high->value) high = point;
  }
};

// Whole blocks are read from their summaries, the samples around them one by one.
Extreme Scan(const TrendStore& store, SeriesId id, std::size_t begin, std::size_t end) {
  Extreme extreme;
  // Adding dropped() turns a store index into the absolute number that the block numbers are
  // counted in.
  const std::size_t offset = store.dropped();
  const auto series = static_cast<std::size_t>(id);
  std::size_t i = begin;
  while (i < end) {
    const std::size_t number = i + offset;
    // A summary is used only when i starts a block and the whole block lies before `end`. For
    // example, with 10 dropped, i = 54 gives number 64, block 1, if end is at least 118; otherwise
    // one sample is read.
    const TrendStore::Block* block =
        number % TrendStore::kBlock == 0 && i + TrendStore::kBlock <= end
            ? store.block(number / TrendStore::kBlock)
            : nullptr;
    if (!block) {
      extreme.take(store, id, i++);
      continue;
    }
    const TrendStore::Extremes& summary = (*block)[series];
    // A NaN minimum means no sample in the block had a value for this series; add sets min and max
    // together, so checking min is enough.
    if (!std::isnan(summary.min)) {
      // minAt and maxAt are offsets into the block. The samples are re-read so that the points
      // carry their times and double values, not the summary's floats.
      extreme.take(store, id, i + summary.minAt);
      extreme.take(store, id, i + summary.maxAt);
    }
    i += TrendStore::kBlock;
  }
  return extreme;
}

}  // namespace

std::vector<ChartPoint> Decimate(const TrendStore& store, SeriesId id, std::size_t first,
                                 std::size_t last, std::size_t buckets) {
  last = std::min(last, store.size());
  std::vector<ChartPoint> points;
  // An empty range or zero buckets gives no points.
  if (first >= last || buckets == 0) return points;
  const std::size_t count = last - first;
  // For example, 150 samples for 100 buckets are returned whole.
  if (count <= 2 * buckets) {
    points.reserve(count);
    for (std::size_t i = first; i < last; ++i)
      if (const auto value = SeriesValue(store[i], id)) points.push_back({store[i].time, *value});
    return points;
  }
  points.reserve(2 * buckets);
  for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
    // Integer proportions make the buckets tile the range exactly: 1000 samples in 3 buckets give
    // 0–333, 333–666 and 666–1000.
    const std::size_t begin = first + count * bucket / buckets;
    const std::size_t end = first + count * (bucket + 1) / buckets;
    const auto [low, high] = Scan(store, id, begin, end);
    // A bucket with no values adds no point.
    if (!low) continue;
    // Equal times mean the same sample is both the lowest and the highest point, so it is added
    // once.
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
    // The first value seeds both min and max.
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
  // Each visit stretches the last segment up to this sample. If that segment is shorter than
  // `minimum`, it takes on the new state instead of closing, so the short stretch is absorbed by
  // the state that follows.
  const auto visit = [&](const TrendSample& sample) {
    const auto regime = sample.word(SampleWord::Regime);
    const auto zone = sample.word(SampleWord::DimZone);
    if (!band.empty()) {
      StateSegment& current = band.back();
      current.to = sample.time;
      if (current.regime == regime && current.dimZone == zone) return;
      // A stretch too short to see gives its place to the state that follows.
      if (current.to - current.from < minimum) {
        current.regime = regime;
        current.dimZone = zone;
        return;
      }
    }
    band.push_back({sample.time, sample.time, regime, zone});
  };
  if (first >= last) return band;
  // Stretches too short to see merge anyway, so a long span is read at a stride below them; the
  // last sample always ends the band.
  const TrendTime span = std::max<TrendTime>(store[last - 1].time - store[first].time, 1);
  // This is the number of samples in one minimum-length stretch, with the stride a quarter of it.
  // For example, 100,000 samples over 10,000,000 ms with a minimum of 4,000 give 40 per stretch
  // and a stride of 10.
  const double perStretch =
      static_cast<double>(last - first) * static_cast<double>(minimum) / static_cast<double>(span);
  const std::size_t stride = std::max<std::size_t>(1, static_cast<std::size_t>(perStretch / 4));
  for (std::size_t i = first; i + 1 < last; i += stride) visit(store[i]);
  // Visited separately so the band ends at the last sample whatever the stride.
  visit(store[last - 1]);
  return band;
}

}  // namespace q6
