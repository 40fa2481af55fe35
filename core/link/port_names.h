#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace q6 {

// What a port name of the port choice leads to: the device to open and the line's read timeout
// (the constant part of a read's total timeout, in ms; 0 leaves the link's own value).
struct PortEntry {
  std::string device;
  int readTimeout = 0;
  friend bool operator==(const PortEntry&, const PortEntry&) = default;
};

// The range of a line's read timeout, in ms; a value outside is taken as the nearest bound.
inline constexpr int kReadTimeoutMin = 30;
inline constexpr int kReadTimeoutMax = 800;

// The note line that marks an entry as a simulated dimmer's.
inline constexpr std::string_view kSimulatedEntryNote = "# quendaris-dimmer";

// The number n of a port name "COMn" (n from 1), or nothing for any other name.
std::optional<int> ComPortNumber(const std::string& portName);

// The text of a `ports/COMn` file: the device path on the first line, then optional settings
// as "key=value" lines ("read-timeout=200"); blank lines and lines starting with '#' are notes.
// An empty device means the port's built-in device; a value that is not a whole number is
// ignored, so the line keeps the timeout of a real port.
PortEntry ParsePortEntry(std::string_view text);

// The entry for a port name of the port choice. "COMn" is `<pathSetup>/ports/COMn` when that
// entry exists (a link to a device, or a file as ParsePortEntry reads it), otherwise the n-th
// built-in serial port; on Windows the name itself in the device namespace. Any other name is
// taken as a device path.
PortEntry ResolvePort(const std::string& portName, const std::filesystem::path& pathSetup);

// The device part of ResolvePort.
std::string ResolvePortDevice(const std::string& portName, const std::filesystem::path& pathSetup);

// The entry file of port "COMn" in `pathSetup`.
std::filesystem::path PortEntryPath(const std::filesystem::path& pathSetup,
                                    const std::string& portName);

}  // namespace q6
