#include "core/trend/trend_store.h"

#include <algorithm>

namespace q6 {

TrendStore::TrendStore(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void TrendStore::add(const TrendSample& sample) {
  if (samples_.size() < capacity_) {
    // Grown by doubling, never past the bound.
    if (samples_.size() == samples_.capacity())
      samples_.reserve(std::min(capacity_, std::max<std::size_t>(1024, samples_.size() * 2)));
    samples_.push_back(sample);
    return;
  }
  samples_[head_] = sample;
  head_ = head_ + 1 == capacity_ ? 0 : head_ + 1;
  ++dropped_;
}

void TrendStore::clear() {
  samples_.clear();
  samples_.shrink_to_fit();
  head_ = 0;
  dropped_ = 0;
}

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
