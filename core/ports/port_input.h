#pragma once

#include <optional>
#include <string_view>

#include "core/link/network_address.h"
#include "core/link/port_names.h"

namespace q6 {

// What the user typed for a port entry, read as an entry or refused for a reason.
struct PortInput {
  enum class Fault {
    None,
    NoDevice,
    // Looks like a network address ("…://…") but is none the link can reach.
    BadNetworkAddress,
    // Neither a network address nor a full device path.
    BadDevice,
    // Not a whole number within the range of a line's read timeout.
    BadReadTimeout,
  };
  PortEntry entry;
  Fault fault = Fault::None;
};

// `device` is a device path or "tcp://HOST:PORT" / "rfc2217://HOST:PORT"; `readTimeout` is empty
// (the line keeps a real port's timeout) or the timeout in ms. Blanks around either are dropped.
PortInput ReadPortInput(std::string_view device, std::string_view readTimeout);

// The network address that `device` names, blanks around it dropped; nothing for a device path
// or a bad address.
std::optional<NetworkAddress> NetworkAddressInput(std::string_view device);

// The read timeout part of ReadPortInput: 0 for an empty text, nothing for a bad one.
std::optional<int> ReadTimeoutInput(std::string_view readTimeout);

}  // namespace q6
