#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/link/port_names.h"

namespace q6 {

// What a port name of the port choice leads to, told apart by where that comes from.
struct PortAssignment {
  enum class Kind {
    // No entry: the built-in serial port of that number.
    BuiltIn,
    // An entry file naming a device or a network address.
    File,
    // A symbolic link made by hand; `device` is where it points.
    Link,
    // The entry of a simulated dimmer.
    SimulatedDimmer,
    // An entry that cannot be read: opening the port fails.
    Unreadable,
  };
  Kind kind = Kind::BuiltIn;
  std::string device;
  // As the entry names it; 0 when it names none.
  int readTimeout = 0;
  friend bool operator==(const PortAssignment&, const PortAssignment&) = default;
};

PortAssignment DescribePort(const std::filesystem::path& pathSetup, const std::string& portName);

// The text of an entry file as ParsePortEntry reads it back.
std::string PortEntryText(const PortEntry& entry);

// The device that the entry file `entry` of a simulated dimmer names, or empty when the file is
// missing or somebody else's: a simulated dimmer marks its entries with a note line.
std::string SimulatedEntryDevice(const std::filesystem::path& entry);

// Whether a device can be reached now: a terminal that exists, a network port that takes
// connections. It tells a running simulated dimmer from one that has gone and left its entry.
using DevicePresent = std::function<bool(const std::string& device)>;

struct PortEntryChange {
  enum class Outcome {
    Done,
    // The entry belongs to a simulated dimmer that still runs; it was left as it was.
    SimulatorRunning,
    Failed,
  };
  Outcome outcome = Outcome::Done;
  // The simulated dimmer's device, or the file and the reason of the failure.
  std::string detail;
};

// Makes port "COMn" lead to `entry`, replacing any entry it had (a file, or a link made by hand)
// as a whole, so a crash never leaves half an entry.
PortEntryChange WritePortEntry(const std::filesystem::path& pathSetup, const std::string& portName,
                               const PortEntry& entry, const DevicePresent& present);

// Gives port "COMn" back its built-in device. A port without an entry is done at once.
PortEntryChange RemovePortEntry(const std::filesystem::path& pathSetup, const std::string& portName,
                                const DevicePresent& present);

}  // namespace q6
