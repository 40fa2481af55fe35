/*
 * Tests two pure rules, the proposed read timeout and the wait a silent dimmer costs, and
 * RoundTripMeter. RoundTripMeter makes connections through a NetworkProbe on its own thread and
 * posts its result to an executor. The tests then run the posted task on their own thread. The
 * fake probes record the addresses they were asked for and watch the cancel flag.
 */
#include "core/ports/round_trip.h"

#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <thread>

#include "support/link_doubles.h"

namespace q6 {
namespace {

using namespace std::chrono_literals;

// Four round trips, clamped to between 200 and 800: 51 ms gives 204, 120 ms gives 480, 0 ms gives
// 200 and 5000 ms gives 800.
TEST(RoundTrip, TheProposedTimeoutIsFourRoundTripsWithinItsBounds) {
  struct Case {
    int roundTrip;
    int proposed;
  };
  for (const auto& [roundTrip, proposed] :
       {Case{0, 200}, Case{1, 200}, Case{50, 200}, Case{51, 204}, Case{120, 480}, Case{199, 796},
        Case{200, 800}, Case{5000, 800}}) {
    EXPECT_EQ(ProposedReadTimeout(roundTrip), proposed) << roundTrip;
  }
}

// The timeout is clamped to between 30 and 800, and 1 ms is added before multiplying by 60: 200
// gives 60 × 201, and 5 gives 60 × 31.
TEST(RoundTrip, ASilentDimmerCostsSixtyBytesOfTimeoutAndAMillisecond) {
  struct Case {
    int readTimeout;
    int wait;
  };
  for (const auto& [readTimeout, wait] :
       {Case{0, 60 * 31}, Case{30, 60 * 31}, Case{200, 60 * 201}, Case{800, 60 * 801},
        Case{5, 60 * 31}, Case{5000, 60 * 801}}) {
    EXPECT_EQ(SilentDimmerWait(readTimeout), wait) << readTimeout;
  }
}

// Answers with the times given, one per connection, from the meter's thread.
class ScriptedProbe final : public NetworkProbe {
 public:
  explicit ScriptedProbe(std::deque<ProbeResult> answers) : answers_(std::move(answers)) {}
  ProbeResult Connect(const NetworkAddress& address, std::chrono::milliseconds,
                      const std::atomic<bool>&) override {
    // Connect runs on the meter's thread while addresses() is called from the test's thread, so
    // both take the mutex.
    std::lock_guard lock(mutex_);
    addresses_.push_back(address);
    // Once the script runs out, each further connection fails with error 111.
    if (answers_.empty()) return {.time = std::nullopt, .error = 111};
    const ProbeResult answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  std::vector<NetworkAddress> addresses() {
    std::lock_guard lock(mutex_);
    return addresses_;
  }

 private:
  std::mutex mutex_;
  std::deque<ProbeResult> answers_;
  std::vector<NetworkAddress> addresses_;
};

ProbeResult After(std::chrono::microseconds time) { return {.time = time, .error = 0}; }

const NetworkAddress kServer{.scheme = NetworkScheme::Tcp, .host = "127.0.0.1", .port = 4001};

class RoundTripMeterTest : public testing::Test {
 protected:
  // Waits for the result to come back to this thread, the user-interface thread's stand-in.
  std::optional<RoundTrip> measure(NetworkProbe& probe) {
    std::optional<RoundTrip> result;
    RoundTripMeter meter(probe, executor);
    meter.Start(kServer, [&result](const RoundTrip& r) { result = r; });
    // If no task was posted, the result stays empty.
    if (executor.waitForTask()) executor.runPending();
    return result;
  }

  test::QueuedExecutor executor;
};

// Sorted, the answers are 2.1 ms, 3 ms and 40 ms; the middle one, 3 ms, is already whole, so the
// round trip is 3.
TEST_F(RoundTripMeterTest, TheMiddleOfThreeConnectionsRoundedUpIsTheRoundTrip) {
  ScriptedProbe probe({After(40ms), After(2100us), After(3ms)});
  const auto result = measure(probe);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->milliseconds, 3);
  EXPECT_EQ(probe.addresses(), std::vector<NetworkAddress>(3, kServer));
}

// The second connection fails, so the result has no milliseconds but carries error 110, and no
// third connection is made.
TEST_F(RoundTripMeterTest, AServerThatCannotBeReachedGivesItsErrorNumber) {
  ScriptedProbe probe({After(2ms), {.time = std::nullopt, .error = 110}});
  const auto result = measure(probe);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->milliseconds);
  EXPECT_EQ(result->error, 110);
  EXPECT_EQ(probe.addresses().size(), 2U) << "no further connection after a failed one";
}

// A server that never answers: the connection waits until it is cancelled, or a minute.
class SilentProbe final : public NetworkProbe {
 public:
  ProbeResult Connect(const NetworkAddress&, std::chrono::milliseconds,
                      const std::atomic<bool>& cancel) override {
    connecting = true;
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!cancel && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    // This records whether the loop ended on the cancel flag rather than after the minute.
    sawCancel = cancel.load();
    return {.time = std::nullopt, .error = 4};
  }
  std::atomic<bool> connecting{false};
  std::atomic<bool> sawCancel{false};
};

// Stop returns only after the probe has seen the cancel flag. The posted tasks run after the meter
// is destroyed, and the callback never fires.
TEST_F(RoundTripMeterTest, StoppingCutsTheMeasurementShortAndDropsItsResult) {
  SilentProbe probe;
  bool delivered = false;
  {
    RoundTripMeter meter(probe, executor);
    meter.Start(kServer, [&delivered](const RoundTrip&) { delivered = true; });
    // The loop waits up to about ten seconds for the meter's thread to enter Connect, so that Stop
    // cuts short a connection already under way.
    for (int i = 0; i < 10000 && !probe.connecting; ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(probe.connecting);
    meter.Stop();
    EXPECT_TRUE(probe.sawCancel) << "the connection under way was cut short";
  }
  executor.runPending();
  EXPECT_FALSE(delivered);
}

// The first start is answered with 1 ms and the second with 9 ms. Only the second callback runs,
// giving 10 × 9 = 90.
TEST_F(RoundTripMeterTest, AResultArrivesOnlyForTheLastStart) {
  ScriptedProbe probe({After(1ms), After(1ms), After(1ms), After(9ms), After(9ms), After(9ms)});
  std::vector<int> results;
  RoundTripMeter meter(probe, executor);
  meter.Start(kServer, [&results](const RoundTrip& r) { results.push_back(*r.milliseconds); });
  meter.Start(kServer, [&results](const RoundTrip& r) { results.push_back(10 * *r.milliseconds); });
  // The second start has waited for the first measurement's thread, so its result is posted.
  for (int posted = 0; posted < 2 && executor.waitForTask(); ++posted) {
    executor.runPending();
    if (!results.empty()) break;
  }
  EXPECT_EQ(results, std::vector<int>{90});
}

}  // namespace
}  // namespace q6
