/*
 * Keeps a bounded ring of samples together with a deque of per-block minimum and maximum
 * summaries. add first updates the summary of the block that holds the new sample's absolute
 * number, dropped_ plus size. It then stores the sample through addSample, which appends until
 * capacity is reached and then overwrites the oldest slot at head_. Because numbering counts
 * dropped samples, block numbers stay stable as the ring turns, and blocks whose samples are all
 * gone are popped from the front.
 */
#include "core/trend/trend_store.h"

#include <algorithm>
#include <limits>

namespace q6 {

// A capacity of zero becomes one, so the ring always has a slot for head_ to wrap onto.
TrendStore::TrendStore(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

namespace {

constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

}  // namespace

void TrendStore::add(const TrendSample& sample) {
  // For example, with 10 samples dropped and 100 kept, number 110 lies in block 1 at position 46.
  const std::size_t number = dropped_ + samples_.size();
  const std::size_t blockNumber = number / kBlock;
  // Numbers rise by one per call, so at most the next block is appended here.
  if (blocks_.empty() || firstBlock_ + blocks_.size() <= blockNumber) {
    if (blocks_.empty()) firstBlock_ = blockNumber;
    Block fresh;
    // NaN bounds make the first value of the series win both comparisons below.
    fresh.fill({kNone, kNone, 0, 0});
    blocks_.push_back(fresh);
  }
  Block& current = blocks_.back();
  const auto at = static_cast<std::uint8_t>(number % kBlock);
  for (std::size_t i = 0; i < kSeriesCount; ++i) {
    const auto value = SeriesValue(sample, AllSeries()[i].id);
    if (!value) continue;
    const auto shown = static_cast<float>(*value);
    Extremes& extremes = current[i];
    // The comparisons are negated because any comparison with NaN is false, so a NaN bound is
    // always replaced.
    if (!(shown >= extremes.min)) extremes = {shown, extremes.max, at, extremes.maxAt};
    if (!(shown <= extremes.max)) extremes = {extremes.min, shown, extremes.minAt, at};
  }
  // The sample is stored after the summary is updated, because `number` counted the samples before
  // it.
  addSample(sample);
  // A block goes with its last sample.
  while (!blocks_.empty() && (firstBlock_ + 1) * kBlock <= dropped_) {
    // Block b covers numbers b*64 to b*64+63, so once dropped_ reaches (b+1)*64 none of its
    // samples remain.
    blocks_.pop_front();
    ++firstBlock_;
  }
}

const TrendStore::Block* TrendStore::block(std::size_t number) const {
  if (number < firstBlock_ || number - firstBlock_ >= blocks_.size()) return nullptr;
  return &blocks_[number - firstBlock_];
}

void TrendStore::addSample(const TrendSample& sample) {
  // Below capacity the vector grows; from then on it is used as a ring.
  if (samples_.size() < capacity_) {
    // Grown by doubling, never past the bound.
    if (samples_.size() == samples_.capacity())
      samples_.reserve(std::min(capacity_, std::max<std::size_t>(1024, samples_.size() * 2)));
    samples_.push_back(sample);
    return;
  }
  // Overwrites the oldest sample and moves head_ on, wrapping to 0 at capacity.
  samples_[head_] = sample;
  head_ = head_ + 1 == capacity_ ? 0 : head_ + 1;
  ++dropped_;
}

void TrendStore::clear() {
  samples_.clear();
  // Releases the memory as well, so bytes() drops back.
  samples_.shrink_to_fit();
  head_ = 0;
  dropped_ = 0;
  blocks_.clear();
  firstBlock_ = 0;
}

// A binary search that assumes times do not decrease with index.
std::size_t TrendStore::lowerBound(TrendTime time) const {
  std::size_t low = 0;
  std::size_t high = size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if ((*this)[middle].time < time)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

}  // namespace q6
