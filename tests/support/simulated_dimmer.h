#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "core/link/forwarding_port.h"
#include "sim/dimmer.h"
#include "sim/protocol_engine.h"
#include "sim/simulated_port.h"

namespace q6::test {

// A simulated dimmer in process, behind the program's port interface. `tamper` sees every
// answer byte and may change it, to stage faults the simulator has no mode for.
class SimulatedDimmer {
 public:
  explicit SimulatedDimmer(sim::Fault fault = sim::Fault::None)
      : dimmer(sim::DefaultEepromImage(), fault, sim::DeviceTime{}, sim::Clock::now()),
        engine(dimmer, fault) {}

  std::unique_ptr<SerialPort> CreatePort() {
    auto port = std::make_unique<TamperingPort>(engine, *this);
    current_ = port.get();
    return port;
  }
  // Pulls the cable of the port made last; a port made afterwards works again.
  void unplug() { current_->unplug(); }

  // How the line breaks in the middle of a transfer.
  enum class Break {
    Unplug,   // the cable is pulled: that byte and every later call fail
    Silence,  // the dimmer neither takes nor answers that byte or any later one of the transfer
    Misread,  // the dimmer reads that byte with its bits inverted, and echoes what it read
  };
  // Breaks the line at the byte that `bytes` sent bytes from now would follow. Made between
  // transfers, while the worker keeps off the port.
  void breakAfter(std::size_t bytes, Break how) {
    std::lock_guard lock(mutex_);
    break_ = Pending{bytes, how};
  }
  // The bytes the program put on the line since the last call, also those a silent dimmer
  // ignored.
  std::vector<std::uint8_t> takeSent() {
    std::lock_guard lock(mutex_);
    return std::exchange(sent_, {});
  }

  sim::Dimmer dimmer;
  sim::ProtocolEngine engine;
  std::function<void(std::uint8_t* answer, std::size_t count)> tamper;

 private:
  struct Pending {
    std::size_t bytes;
    Break how;
  };

  class TamperingPort final : public ForwardingPort {
   public:
    TamperingPort(sim::ProtocolEngine& engine, SimulatedDimmer& owner)
        : ForwardingPort(inner_), inner_(engine, [] { return sim::Clock::now(); }), owner_(owner) {}
    bool purge() override {
      silent_ = false;
      return ForwardingPort::purge();
    }
    bool write(const std::uint8_t* data, std::size_t count) override {
      for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t received = data[i];
        if (const auto how = owner_.breakAt()) {
          if (*how == Break::Unplug) inner_.unplug();
          if (*how == Break::Silence) silent_ = true;
          if (*how == Break::Misread) received = static_cast<std::uint8_t>(~received);
        }
        if (!silent_ && !ForwardingPort::write(&received, 1)) return false;
        owner_.recordSent(data[i]);
      }
      return true;
    }
    std::optional<std::size_t> read(std::uint8_t* data, std::size_t count) override {
      const auto got = ForwardingPort::read(data, count);
      if (got && owner_.tamper) owner_.tamper(data, *got);
      return got;
    }
    void unplug() { inner_.unplug(); }

   private:
    sim::SimulatedPort inner_;
    SimulatedDimmer& owner_;
    bool silent_ = false;
  };

  // Counts a byte the program sends; how the line breaks at it, if it does.
  std::optional<Break> breakAt() {
    std::lock_guard lock(mutex_);
    if (!break_) return std::nullopt;
    if (break_->bytes > 0) {
      --break_->bytes;
      return std::nullopt;
    }
    return std::exchange(break_, std::nullopt)->how;
  }
  void recordSent(std::uint8_t byte) {
    std::lock_guard lock(mutex_);
    sent_.push_back(byte);
  }

  std::mutex mutex_;
  std::optional<Pending> break_;
  std::vector<std::uint8_t> sent_;
  TamperingPort* current_ = nullptr;
};

}  // namespace q6::test
