/*
 * Inspects, writes and removes the entry files in the setup folder's ports folder that redirect a
 * COMn port. DescribePort sorts what a name leads to. A non-COM name passes through as built-in,
 * and a symbolic link is reported with its target. A regular file is parsed and counts as a
 * simulated dimmer's when it carries the note line, and anything else keeps the built-in device.
 * WritePortEntry and RemovePortEntry check the name first. They then refuse to touch an entry that
 * a live simulated dimmer holds, judged through the caller's DevicePresent, before they change the
 * file.
 */
#include "core/link/port_entries.h"

#include <system_error>

#include "core/files/atomic_file.h"
#include "core/files/file_path.h"
#include "core/link/com_port_device.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;

// Walks the text line by line and drops a trailing carriage return, so entries with CRLF endings
// still match; the note must fill a whole line, anywhere in the file.
bool MarkedAsSimulated(std::string_view text) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line == kSimulatedEntryNote) return true;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return false;
}

// An entry that a running simulated dimmer holds is its own: replacing it would take its port
// away while it serves, and removing it is its own job when it ends.
std::optional<PortEntryChange> Refusal(const fs::path& entry, const DevicePresent& present) {
  const std::string device = SimulatedEntryDevice(entry);
  // An empty device (a missing or unmarked file) or one that present reports gone lets the change
  // go ahead, so a leftover entry is replaced or removed.
  if (device.empty() || !present(device)) return std::nullopt;
  return PortEntryChange{.outcome = PortEntryChange::Outcome::SimulatorRunning, .detail = device};
}

PortEntryChange Failure(std::string reason) {
  return {.outcome = PortEntryChange::Outcome::Failed, .detail = std::move(reason)};
}

std::optional<PortEntryChange> NoComPort(const std::string& portName) {
  if (ComPortNumber(portName)) return std::nullopt;
  return Failure(portName + ": no COM port name");
}

}  // namespace

PortAssignment DescribePort(const fs::path& pathSetup, const std::string& portName) {
  const std::optional<int> number = ComPortNumber(portName);
  if (!number) return {.kind = PortAssignment::Kind::BuiltIn, .device = portName, .readTimeout = 0};
  const fs::path file = PortEntryPath(pathSetup, portName);
  std::error_code error;
  const auto status = fs::symlink_status(file, error);
  // symlink_status does not follow the link, so a link is seen as itself even when its target is
  // missing.
  if (fs::is_symlink(status)) {
    return {.kind = PortAssignment::Kind::Link,
            .device = fs::read_symlink(file, error).string(),
            .readTimeout = 0};
  }
  PortAssignment assignment{.device = ComPortDevice(portName, *number)};
  // A missing entry, or one that is neither a file nor a link, keeps the built-in device with the
  // default kind BuiltIn.
  if (!fs::is_regular_file(status)) return assignment;
  // An entry that cannot be read leads nowhere: opening it fails with the system's reason
  // rather than reaching some other device.
  const auto text = ReadWholeFile(file);
  if (!text) return {.kind = PortAssignment::Kind::Unreadable, .device = {}, .readTimeout = 0};
  const PortEntry entry = ParsePortEntry(*text);
  assignment.kind =
      MarkedAsSimulated(*text) ? PortAssignment::Kind::SimulatedDimmer : PortAssignment::Kind::File;
  // An entry whose first line is empty keeps the built-in device but still supplies its read
  // timeout.
  if (!entry.device.empty()) assignment.device = entry.device;
  assignment.readTimeout = entry.readTimeout;
  return assignment;
}

std::string PortEntryText(const PortEntry& entry) {
  std::string text = entry.device + "\n";
  // A timeout of 0 or below is left out, and ParsePortEntry reads that back as 0.
  if (entry.readTimeout > 0) text += "read-timeout=" + std::to_string(entry.readTimeout) + "\n";
  return text;
}

std::string SimulatedEntryDevice(const fs::path& entry) {
  std::error_code code;
  if (!fs::is_regular_file(fs::symlink_status(entry, code))) return {};
  const auto text = ReadWholeFile(entry);
  if (!text || !MarkedAsSimulated(*text)) return {};
  return ParsePortEntry(*text).device;
}

PortEntryChange WritePortEntry(const fs::path& pathSetup, const std::string& portName,
                               const PortEntry& entry, const DevicePresent& present) {
  if (auto refused = NoComPort(portName)) return *refused;
  const fs::path file = PortEntryPath(pathSetup, portName);
  if (auto refused = Refusal(file, present)) return *refused;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return Failure(FileText(file.parent_path()) + ": " + error.message());
  // The new entry replaces a link as a link, never the device it points to.
  if (auto failure = WriteFileAtomically(file, PortEntryText(entry))) return Failure(*failure);
  return {};
}

PortEntryChange RemovePortEntry(const fs::path& pathSetup, const std::string& portName,
                                const DevicePresent& present) {
  if (auto refused = NoComPort(portName)) return *refused;
  const fs::path file = PortEntryPath(pathSetup, portName);
  if (auto refused = Refusal(file, present)) return *refused;
  std::error_code error;
  fs::remove(file, error);
  if (error) return Failure(FileText(file) + ": " + error.message());
  return {};
}

}  // namespace q6
