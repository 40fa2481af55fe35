#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/trend/trend_series.h"

namespace q6 {

// The samples of a session, oldest first, up to a fixed number: beyond it the oldest go, so
// memory stays bounded however long the program polls.
class TrendStore {
 public:
  // Every run of this many samples keeps the lowest and highest value of each series, so a chart
  // of a long span is thinned without visiting every sample.
  static constexpr std::size_t kBlock = 64;
  struct Extremes {
    // NaN where no sample of the block has a value.
    float min;
    float max;
    // Where in the block they lie.
    std::uint8_t minAt;
    std::uint8_t maxAt;
  };
  using Block = std::array<Extremes, kSeriesCount>;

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
  // The bytes the samples and their block summaries take, at most MemoryBound(capacity()).
  std::size_t bytes() const {
    return samples_.capacity() * sizeof(TrendSample) + blocks_.size() * sizeof(Block);
  }
  static constexpr std::size_t MemoryBound(std::size_t capacity) {
    return capacity * sizeof(TrendSample) + (capacity / kBlock + 2) * sizeof(Block);
  }

  // `index` 0 is the oldest sample kept.
  const TrendSample& operator[](std::size_t index) const {
    const std::size_t at = head_ + index;
    return samples_[at < samples_.size() ? at : at - samples_.size()];
  }
  // The first sample at or after `time`; size() when there is none.
  std::size_t lowerBound(TrendTime time) const;

  // Block summaries: sample `index` lies in block (index + dropped()) / kBlock, which is whole
  // where all its samples are still kept.
  const Block* block(std::size_t number) const;

 private:
  void addSample(const TrendSample& sample);

  std::size_t capacity_;
  std::vector<TrendSample> samples_;
  // Where the oldest sample lies once the store has come round.
  std::size_t head_ = 0;
  std::size_t dropped_ = 0;
  std::deque<Block> blocks_;
  // The number of the first block kept.
  std::size_t firstBlock_ = 0;
};

}  // namespace q6
