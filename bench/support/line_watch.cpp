/*
 * Wraps each serial port the program opens so that every write and read passes through a watcher,
 * which times them into the LineRecord that LineWatch holds behind its mutex. A write stamps its
 * time. A full read adds a round trip. A short read counts a timeout and marks the transfer. The
 * first full read after a short one is logged as a late answer, timed from the write of the first
 * short read. purge clears the per-transfer state, so each transfer's figures start from its
 * purge.
 */
#include "bench/support/line_watch.h"

#include <algorithm>
#include <optional>

#include "core/link/forwarding_port.h"
#include "platform/serial/qt_serial_port.h"

namespace q6::bench {

using Clock = std::chrono::steady_clock;

class LineWatch::WatchedPort final : public ForwardingPort {
 public:
  explicit WatchedPort(LineWatch& watch) : ForwardingPort(port_), watch_(watch) {}

  bool purge() override {
    {
      std::lock_guard lock(watch_.mutex_);
      watch_.transferHadTimeout_ = false;
    }
    lateSince_.reset();
    shifted_ = false;
    return ForwardingPort::purge();
  }
  bool write(const std::uint8_t* data, std::size_t count) override {
    written_ = Clock::now();
    return ForwardingPort::write(data, count);
  }
  std::optional<std::size_t> read(std::uint8_t* data, std::size_t count) override {
    const auto received = ForwardingPort::read(data, count);
    if (!received) return received;
    const auto now = Clock::now();
    std::lock_guard lock(watch_.mutex_);
    if (*received < count) {
      ++watch_.record_.timeouts;
      watch_.transferHadTimeout_ = true;
      // Only the first short read in a row sets the start, so after two timeouts in a row the late
      // answer is timed from the earlier write.
      if (!lateSince_) lateSince_ = written_;
      return received;
    }
    if (lateSince_) {
      watch_.record_.lateAnswersMs.push_back(
          std::chrono::duration<float, std::milli>(now - *lateSince_).count());
      lateSince_.reset();
      // Every later answer of this transfer is one place off: their times say nothing.
      shifted_ = true;
    } else if (!shifted_) {
      // Round trips are kept only when no late answer came earlier in this transfer; after one,
      // full reads stay unrecorded until the next purge.
      watch_.record_.roundTripsUs.push_back(
          std::chrono::duration<float, std::micro>(now - written_).count());
    }
    return received;
  }

 private:
  QtSerialPort port_;
  LineWatch& watch_;
  Clock::time_point written_{};
  std::optional<Clock::time_point> lateSince_;
  bool shifted_ = false;
};

std::unique_ptr<SerialPort> LineWatch::CreatePort() { return std::make_unique<WatchedPort>(*this); }

LineRecord LineWatch::record() const {
  std::lock_guard lock(mutex_);
  return record_;
}

bool LineWatch::transferHadTimeout() const {
  std::lock_guard lock(mutex_);
  return transferHadTimeout_;
}

float Percentile(std::vector<float> values, double fraction) {
  if (values.empty()) return 0;
  // The rank rounds down: for 5 values and fraction 0.5 it is 2, the third smallest; for 0.999 it
  // is 3.996, which truncates to 3. nth_element reorders only this by-value copy.
  const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank),
                   values.end());
  return values[rank];
}

}  // namespace q6::bench
