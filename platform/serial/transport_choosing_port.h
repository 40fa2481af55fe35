#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "core/link/serial_port.h"

namespace q6 {

// The port for whatever device a port entry names: a network port for a network address (see
// ParseNetworkAddress), else the system's local serial port. The choice is made by open(); every
// later call goes to the port chosen.
class TransportChoosingPort final : public SerialPort {
 public:
  using LocalPortMaker = std::function<std::unique_ptr<SerialPort>()>;
  explicit TransportChoosingPort(LocalPortMaker makeLocal) : makeLocal_(std::move(makeLocal)) {}

  bool open(const std::string& device) override;
  bool applyLineSettings(const LineSettings& settings) override {
    return port_->applyLineSettings(settings);
  }
  bool setQueueSizes(std::size_t input, std::size_t output) override {
    return port_->setQueueSizes(input, output);
  }
  bool setTimeouts(const PortTimeouts& timeouts) override { return port_->setTimeouts(timeouts); }
  bool purge() override { return port_->purge(); }
  bool write(const std::uint8_t* data, std::size_t count) override {
    return port_->write(data, count);
  }
  std::optional<std::size_t> read(std::uint8_t* data, std::size_t count) override {
    return port_->read(data, count);
  }
  void close() override;
  int lastError() const override { return port_ ? port_->lastError() : 0; }
  PortFailure lastFailure() const override {
    return port_ ? port_->lastFailure() : PortFailure::Other;
  }
  void interrupt() override;

 private:
  LocalPortMaker makeLocal_;
  // Guards `port_` against an interruption from another thread while open() puts it in place.
  std::mutex choosing_;
  std::unique_ptr<SerialPort> port_;
  std::atomic<bool> interrupted_{false};
};

// Makes transport-choosing ports whose local ports come from `local`.
class TransportChoosingPortFactory final : public SerialPortFactory {
 public:
  explicit TransportChoosingPortFactory(std::unique_ptr<SerialPortFactory> local)
      : local_(std::move(local)) {}
  std::unique_ptr<SerialPort> CreatePort() override {
    return std::make_unique<TransportChoosingPort>([this] { return local_->CreatePort(); });
  }

 private:
  std::unique_ptr<SerialPortFactory> local_;
};

}  // namespace q6
