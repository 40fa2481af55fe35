#pragma once

#include <cstddef>
#include <vector>

#include "core/trend/trend_series.h"

namespace q6 {

// The samples of a session, oldest first, up to a fixed number: beyond it the oldest go, so
// memory stays bounded however long the program polls.
class TrendStore {
 public:
  // More than a day of polls at one per 100 ms, the fastest the poll timer ticks.
  static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 20;

  explicit TrendStore(std::size_t capacity = kDefaultCapacity);

  void add(const TrendSample& sample);
  void clear();

  std::size_t size() const { return samples_.size(); }
  bool empty() const { return samples_.empty(); }
  std::size_t capacity() const { return capacity_; }
  // Samples that made room for newer ones.
  std::size_t dropped() const { return dropped_; }
  // The bytes the samples take, at most capacity × sizeof(TrendSample).
  std::size_t bytes() const { return samples_.capacity() * sizeof(TrendSample); }

  // `index` 0 is the oldest sample kept.
  const TrendSample& operator[](std::size_t index) const {
    const std::size_t at = head_ + index;
    return samples_[at < samples_.size() ? at : at - samples_.size()];
  }
  // The first sample at or after `time`; size() when there is none.
  std::size_t lowerBound(TrendTime time) const;

 private:
  std::size_t capacity_;
  std::vector<TrendSample> samples_;
  // Where the oldest sample lies once the store has come round.
  std::size_t head_ = 0;
  std::size_t dropped_ = 0;
};

}  // namespace q6
