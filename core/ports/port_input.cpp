/*
 * Reads the texts typed into the port window as a PortEntry. Blanks are trimmed first. The device
 * is checked before the timeout, and the first fault found is returned. A device containing "://"
 * must parse as a network address, and any other device must be a full path. Control characters
 * are refused in either case.
 */
#include "core/ports/port_input.h"

#include <algorithm>
#include <charconv>

#include "core/ports/device_path.h"

namespace q6 {
namespace {

// Only spaces and tabs are dropped, and all-blank text becomes empty. For example, "  a b\t" gives
// "a b".
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// An entry holds the device on a line of its own: a line break or another control character
// would cut it or hide it.
bool HasControlCharacter(std::string_view device) {
  return std::ranges::any_of(
      device, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

PortInput::Fault ReadDevice(std::string_view device) {
  if (device.empty()) return PortInput::Fault::NoDevice;
  // The kind is chosen by "://" alone, so "tcp:/x" is judged as a device path.
  const bool network = device.find("://") != std::string_view::npos;
  const auto fault = network ? PortInput::Fault::BadNetworkAddress : PortInput::Fault::BadDevice;
  if (HasControlCharacter(device)) return fault;
  const bool valid = network ? ParseNetworkAddress(device).has_value() : IsFullDevicePath(device);
  return valid ? PortInput::Fault::None : fault;
}

}  // namespace

std::optional<NetworkAddress> NetworkAddressInput(std::string_view device) {
  return ParseNetworkAddress(Trimmed(device));
}

std::optional<int> ReadTimeoutInput(std::string_view readTimeout) {
  const std::string_view text = Trimmed(readTimeout);
  // Empty means 0: the entry keeps a real port's timeout.
  if (text.empty()) return 0;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number, so "200ms" is refused, and so is an overflow.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < kReadTimeoutMin || value > kReadTimeoutMax) return std::nullopt;
  return value;
}

PortInput ReadPortInput(std::string_view device, std::string_view readTimeout) {
  PortInput input;
  input.entry.device = std::string(Trimmed(device));
  // A bad device is reported even when the timeout is bad too.
  input.fault = ReadDevice(input.entry.device);
  if (input.fault != PortInput::Fault::None) return input;
  const auto timeout = ReadTimeoutInput(readTimeout);
  if (!timeout) {
    input.fault = PortInput::Fault::BadReadTimeout;
    return input;
  }
  input.entry.readTimeout = *timeout;
  return input;
}

}  // namespace q6
