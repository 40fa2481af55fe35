#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "core/link/serial_port.h"

namespace q6::bench {

// What the line did, byte by byte, as the program's serial worker met it.
struct LineRecord {
  // Round trips, write to answer, of the bytes answered in time (in microseconds).
  std::vector<float> roundTripsUs;
  // Reads that ran out of time with no answer.
  long timeouts = 0;
  // Answers that came after their read had given up, so they landed on the next byte's place;
  // each with its lateness, from its byte's write to its arrival (in milliseconds).
  std::vector<float> lateAnswersMs;
};

// The program's serial ports on QSerialPort, watched: every byte's round trip, every read that
// ran out of time and every answer that came too late. Safe to read from any thread.
class LineWatch final : public SerialPortFactory {
 public:
  std::unique_ptr<SerialPort> CreatePort() override;

  LineRecord record() const;
  // Whether a read ran out of time since the current or last transfer began: a data error that
  // follows one is the line's lateness, one without is the program's own fault.
  bool transferHadTimeout() const;

 private:
  class WatchedPort;
  friend class WatchedPort;

  mutable std::mutex mutex_;
  LineRecord record_;
  bool transferHadTimeout_ = false;
};

// The value at or below which `fraction` (0..1) of `values` lie; 0 when there are none.
float Percentile(std::vector<float> values, double fraction);

}  // namespace q6::bench
