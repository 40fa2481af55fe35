/*
 * Checks the trend store, a bounded buffer of time-ordered samples that drops its oldest once
 * full, and the views computed over it: min-max decimation for charts, statistics over a span, and
 * a band of joined state segments. Spans are index ranges from first up to but not including last.
 */
#include "core/trend/trend_store.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/trend/trend_view.h"

namespace q6 {
namespace {

// Only the UAcMittel word is set; the others stay zero.
TrendSample Sample(TrendTime time, std::uint16_t uac) {
  TrendSample sample{.time = time};
  sample.words[static_cast<std::size_t>(SampleWord::UAcMittel)] = uac;
  return sample;
}

TEST(TrendStore, KeepsADayOfPollsWithinItsBound) {
  // One poll per 100 ms, the fastest the poll timer allows, for 24 hours.
  constexpr std::size_t kPolls = 24 * 60 * 60 * 10;
  TrendStore store;
  for (std::size_t i = 0; i < kPolls; ++i)
    store.add(Sample(static_cast<TrendTime>(i) * 100, static_cast<std::uint16_t>(i)));
  EXPECT_EQ(store.size(), kPolls);
  EXPECT_EQ(store.dropped(), 0U);
  EXPECT_LE(store.bytes(), TrendStore::MemoryBound(TrendStore::kDefaultCapacity));
  EXPECT_LE(TrendStore::MemoryBound(TrendStore::kDefaultCapacity), std::size_t{48} << 20);
  EXPECT_EQ(store[0].time, 0);
  EXPECT_EQ(store[kPolls - 1].time, static_cast<TrendTime>(kPolls - 1) * 100);
}

TEST(TrendStore, DropsTheOldestBeyondItsCapacity) {
  // With capacity 1000, 2500 adds keep times 1500 to 2499, count 1500 dropped, and index 0 is the
  // oldest kept. lowerBound gives the first index whose time is not below the given one: 1499
  // gives 0, 2000 gives 500 and a time past all gives size().
  TrendStore store(1000);
  for (int i = 0; i < 2500; ++i) store.add(Sample(i, 0));
  EXPECT_EQ(store.size(), 1000U);
  EXPECT_EQ(store.dropped(), 1500U);
  EXPECT_LE(store.bytes(), TrendStore::MemoryBound(1000));
  for (std::size_t i = 0; i < store.size(); ++i) ASSERT_EQ(store[i].time, 1500 + int(i));
  EXPECT_EQ(store.lowerBound(1499), 0U);
  EXPECT_EQ(store.lowerBound(2000), 500U);
  EXPECT_EQ(store.lowerBound(9999), 1000U);
}

TEST(TrendDecimation, KeepsMinAndMaxOfEveryBucket) {
  TrendStore store;
  // 10 buckets of 100 samples; each bucket holds one spike up and one down somewhere inside.
  for (int i = 0; i < 1000; ++i) {
    // Each bucket's spike sits at offset 37 and its dip at 71, both shifted by the bucket number,
    // so 2500 + b tenths reads as 250.0 + 0.1 b.
    std::uint16_t uac = 2300;
    if (i % 100 == 37) uac = 2500 + static_cast<std::uint16_t>(i / 100);
    if (i % 100 == 71) uac = 2000 - static_cast<std::uint16_t>(i / 100);
    store.add(Sample(i * 1000, uac));
  }
  // Ten buckets give two points each, here the spike before the dip as in time, each with its own
  // sample time.
  const auto points = Decimate(store, SeriesId::UAc, 0, store.size(), 10);
  ASSERT_EQ(points.size(), 20U);
  for (int bucket = 0; bucket < 10; ++bucket) {
    const ChartPoint high = points[static_cast<std::size_t>(2 * bucket)];
    const ChartPoint low = points[static_cast<std::size_t>(2 * bucket + 1)];
    EXPECT_EQ(high, (ChartPoint{(bucket * 100 + 37) * 1000, 250.0 + bucket * 0.1}));
    EXPECT_EQ(low, (ChartPoint{(bucket * 100 + 71) * 1000, 200.0 - bucket * 0.1}));
  }
}

TEST(TrendDecimation, BlockSummariesFindWhatEverySampleShows) {
  // Wrapped round, with the oldest block kept only in part.
  TrendStore store(1000);
  for (int i = 0; i < 2500; ++i)
    store.add(Sample(i, static_cast<std::uint16_t>((i * 7919) % 3001)));
  ASSERT_EQ(store.dropped() % TrendStore::kBlock, 1500 % TrendStore::kBlock);
  for (const std::size_t first : {std::size_t{0}, std::size_t{3}, std::size_t{100}}) {
    const std::size_t buckets = 3;
    // For first 100 the count is 900 and the buckets are 100 to 400, 400 to 700 and 700 to 1000;
    // the brute-force loop over the same bounds must find the same min and max, in either point
    // order.
    const auto points = Decimate(store, SeriesId::UAc, first, store.size(), buckets);
    ASSERT_EQ(points.size(), 2 * buckets);
    const std::size_t count = store.size() - first;
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
      double low = 1e9;
      double high = -1e9;
      for (std::size_t i = first + count * bucket / buckets;
           i < first + count * (bucket + 1) / buckets; ++i) {
        low = std::min(low, *SeriesValue(store[i], SeriesId::UAc));
        high = std::max(high, *SeriesValue(store[i], SeriesId::UAc));
      }
      const auto [a, b] = std::minmax(points[2 * bucket].value, points[2 * bucket + 1].value);
      EXPECT_EQ(a, low) << "from " << first << ", bucket " << bucket;
      EXPECT_EQ(b, high) << "from " << first << ", bucket " << bucket;
    }
  }
}

TEST(TrendDecimation, GivesFewSamplesWhole) {
  TrendStore store;
  for (int i = 0; i < 15; ++i) store.add(Sample(i, static_cast<std::uint16_t>(i * 10)));
  // Ten samples from 5 to 15 are fewer than the 16 points eight buckets would give, so they come
  // back whole, the first as time 5 with 50 tenths, 5.0; an empty span gives no points.
  const auto points = Decimate(store, SeriesId::UAc, 5, 15, 8);
  ASSERT_EQ(points.size(), 10U);
  EXPECT_EQ(points.front(), (ChartPoint{5, 5.0}));
  EXPECT_TRUE(Decimate(store, SeriesId::UAc, 7, 7, 8).empty());
}

TEST(TrendStats, MinMaxAndMeanOfTheSpan) {
  TrendStore store;
  for (const int uac : {2300, 2310, 2290, 2400, 1000})
    store.add(Sample(0, static_cast<std::uint16_t>(uac)));
  // The span 0 to 4 leaves out the 1000: min 229.0, max 240.0 and mean 930 / 4 = 232.5 over 4
  // samples. An empty span gives no stats.
  const auto stats = Stats(store, SeriesId::UAc, 0, 4);
  ASSERT_TRUE(stats);
  EXPECT_DOUBLE_EQ(stats->min, 229.0);
  EXPECT_DOUBLE_EQ(stats->max, 240.0);
  EXPECT_DOUBLE_EQ(stats->mean, 232.5);
  EXPECT_EQ(stats->count, 4U);
  EXPECT_FALSE(Stats(store, SeriesId::UAc, 3, 3));
}

TEST(TrendStateBand, JoinsEqualStatesAndShortStretches) {
  TrendStore store;
  const auto add = [&](TrendTime time, std::uint16_t regime, std::uint16_t zone) {
    TrendSample sample{.time = time};
    sample.words[static_cast<std::size_t>(SampleWord::Regime)] = regime;
    sample.words[static_cast<std::size_t>(SampleWord::DimZone)] = zone;
    store.add(sample);
  };
  add(0, 0, 0);
  add(10, 0, 0);
  add(20, 1, 0);
  add(30, 10, 1);
  add(31, 10, 2);
  add(40, 10, 2);
  // Segments hold start, end, regime and zone. Samples at 0 and 10 share a state and join into 0
  // to 20, ending where the next state starts; the last segment ends at the last sample's time,
  // 40.
  const auto band = StateBand(store, 0, store.size(), 5);
  ASSERT_EQ(band.size(), 3U);
  EXPECT_EQ(band[0], (StateSegment{0, 20, 0, 0}));
  EXPECT_EQ(band[1], (StateSegment{20, 30, 1, 0}));
  // Zone 1 lasted 1 ms: its follower takes its place.
  EXPECT_EQ(band[2], (StateSegment{30, 40, 10, 2}));
}

}  // namespace
}  // namespace q6
