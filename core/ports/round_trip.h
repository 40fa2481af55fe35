#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "core/link/executor.h"
#include "core/link/network_probe.h"

namespace q6 {

// The way to a serial device server and back, as a few connections to it take it.
struct RoundTrip {
  // In whole milliseconds, rounded up; nothing when the server could not be reached.
  std::optional<int> milliseconds;
  // The system's error number when it could not.
  int error = 0;
};

// The read timeout for a line whose answers take `roundTripMs` on their way: four round trips,
// for the line's ups and downs, but never less than 200 ms nor more than a line may wait.
int ProposedReadTimeout(int roundTripMs);

// How long a dimmer that never answers keeps the link waiting until it reports a data error, in
// ms: every byte of six log-ons waits the read timeout and 1 ms. 0 stands for a real port's
// timeout.
int SilentDimmerWait(int readTimeout);

// Measures the round trip to a server beside the window: the connections are made on a thread of
// their own, and the result comes back through the executor, on the user-interface thread.
class RoundTripMeter {
 public:
  using Done = std::function<void(const RoundTrip&)>;

  RoundTripMeter(NetworkProbe& probe, Executor& executor) : probe_(probe), executor_(executor) {}
  ~RoundTripMeter() { Stop(); }
  RoundTripMeter(const RoundTripMeter&) = delete;
  RoundTripMeter& operator=(const RoundTripMeter&) = delete;

  // Gives up a measurement under way and starts one of `address`; `done` runs with its result.
  void Start(const NetworkAddress& address, Done done);
  // Gives up the measurement under way; its result never arrives.
  void Stop();

 private:
  NetworkProbe& probe_;
  Executor& executor_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::thread worker_;
};

}  // namespace q6
