#include "core/ports/round_trip.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "core/link/port_names.h"
#include "core/link/records.h"

namespace q6 {
namespace {

using namespace std::chrono_literals;

// A server on a network answers a connection within milliseconds; the middle one of three
// leaves out a single stray one, such as the first with its name look-up.
constexpr std::size_t kConnections = 3;
constexpr auto kConnectLimit = 5s;

RoundTrip Measure(NetworkProbe& probe, const NetworkAddress& address,
                  const std::atomic<bool>& cancel) {
  std::array<std::chrono::microseconds, kConnections> times{};
  for (auto& time : times) {
    const ProbeResult result = probe.Connect(address, kConnectLimit, cancel);
    if (!result.time) return {.milliseconds = std::nullopt, .error = result.error};
    time = *result.time;
  }
  std::ranges::sort(times);
  const auto middle = std::chrono::ceil<std::chrono::milliseconds>(times[kConnections / 2]);
  return {.milliseconds = static_cast<int>(middle.count())};
}

}  // namespace

int ProposedReadTimeout(int roundTripMs) {
  constexpr int kLeast = 200;
  constexpr int kRoundTrips = 4;
  if (roundTripMs >= kReadTimeoutMax / kRoundTrips) return kReadTimeoutMax;
  return std::max(kLeast, kRoundTrips * roundTripMs);
}

int SilentDimmerWait(int readTimeout) {
  const int wait = readTimeout == 0 ? kReadTimeoutMin
                                    : std::clamp(readTimeout, kReadTimeoutMin, kReadTimeoutMax);
  return (kMaxSilentLogOnErrors + 1) * static_cast<int>(kLogOnLength) * (wait + 1);
}

void RoundTripMeter::Start(const NetworkAddress& address, Done done) {
  Stop();
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  cancel_ = cancel;
  // A result that comes after a newer start or a stop belongs to nobody.
  const auto deliver = [this, cancel, done](const RoundTrip& result) {
    executor_.post([cancel, done, result] {
      if (!*cancel) done(result);
    });
  };
  try {
    worker_ = std::thread(
        [this, address, cancel, deliver] { deliver(Measure(probe_, address, *cancel)); });
  } catch (const std::system_error&) {
    deliver({.milliseconds = std::nullopt, .error = EAGAIN});
  }
}

void RoundTripMeter::Stop() {
  if (cancel_) *cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

}  // namespace q6
