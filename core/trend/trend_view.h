#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/trend/trend_store.h"

namespace q6 {

struct ChartPoint {
  TrendTime time;
  double value;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// Samples [first, last) of a series thinned for a chart `buckets` wide: each bucket gives its
// lowest and its highest value in time order, so no peak is lost. Fewer samples than twice the
// buckets are given whole.
std::vector<ChartPoint> Decimate(const TrendStore& store, SeriesId id, std::size_t first,
                                 std::size_t last, std::size_t buckets);

struct SpanStats {
  double min = 0;
  double max = 0;
  double mean = 0;
  std::size_t count = 0;
};

// Over samples [first, last); nothing when none has a value.
std::optional<SpanStats> Stats(const TrendStore& store, SeriesId id, std::size_t first,
                               std::size_t last);

// A stretch of time in one operating state and dimming phase.
struct StateSegment {
  TrendTime from;
  TrendTime to;
  std::uint16_t regime;
  std::uint16_t dimZone;
  friend bool operator==(const StateSegment&, const StateSegment&) = default;
};

// The state band over samples [first, last). Stretches shorter than `minimum` merge into the
// one before, so a long span gives a readable band.
std::vector<StateSegment> StateBand(const TrendStore& store, std::size_t first, std::size_t last,
                                    TrendTime minimum);

}  // namespace q6
