/*
 * Picks, on each open, between a network port and a locally made serial port, and passes an
 * interruption to whichever port is in place, even one that came before the choice.
 */
#include "platform/serial/transport_choosing_port.h"

#include "core/link/network_address.h"
#include "platform/serial/network_port.h"

namespace q6 {

bool TransportChoosingPort::open(const std::string& device) {
  std::unique_ptr<SerialPort> chosen;
  if (ParseNetworkAddress(device)) {
    chosen = std::make_unique<NetworkPort>();
  } else {
    chosen = makeLocal_();
  }
  {
    std::lock_guard lock(choosing_);
    port_ = std::move(chosen);
    // Set under the same lock as interrupt(), so an interruption before or during open reaches the
    // new port.
    if (interrupted_) port_->interrupt();
  }
  // The port's own open runs outside the lock, so interrupt() can reach it while it blocks.
  return port_->open(device);
}

void TransportChoosingPort::close() {
  if (port_) port_->close();
}

void TransportChoosingPort::interrupt() {
  std::lock_guard lock(choosing_);
  interrupted_ = true;
  if (port_) port_->interrupt();
}

}  // namespace q6
