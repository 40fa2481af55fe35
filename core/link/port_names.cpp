/*
 * Parses port names and entry files and resolves a port name of the port choice to the device to
 * open. ComPortNumber recognises COMn names, and ParsePortEntry reads an entry's text. ResolvePort
 * combines them with DescribePort, so only COMn names ever consult the setup folder.
 */
#include "core/link/port_names.h"

#include <charconv>

#include "core/link/com_port_device.h"
#include "core/link/port_entries.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // find_last_not_of always finds a character here, since a non-blank one exists at first.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

void ApplySetting(std::string_view line, PortEntry& entry) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view key = Trimmed(line.substr(0, equals));
  const std::string_view value = Trimmed(line.substr(equals + 1));
  if (key == "read-timeout") {
    // A value that is not a whole number leaves the earlier timeout, and a later read-timeout line
    // overrides an earlier one; no clamping to kReadTimeoutMin..kReadTimeoutMax happens here.
    if (const auto ms = WholeNumber(value)) entry.readTimeout = *ms;
  }
}

}  // namespace

std::optional<int> ComPortNumber(const std::string& portName) {
  constexpr std::string_view kPrefix = "COM";
  // "COM" alone and other letter cases are rejected; "COM07" gives 7, while "COM0", "COM-1" and
  // "COM1a" give nothing.
  if (portName.size() <= kPrefix.size() || portName.compare(0, kPrefix.size(), kPrefix) != 0) {
    return std::nullopt;
  }
  int number = 0;
  const char* first = portName.data() + kPrefix.size();
  const char* last = portName.data() + portName.size();
  const auto [end, error] = std::from_chars(first, last, number);
  if (error != std::errc{} || end != last || number < 1) return std::nullopt;
  return number;
}

PortEntry ParsePortEntry(std::string_view text) {
  PortEntry entry;
  bool first = true;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (first) {
      first = false;
      // Only the first line can name the device. A first line starting with '#' is a note that
      // leaves the device empty, so every later line is only a setting.
      if (!line.starts_with('#')) {
        entry.device = std::string(line);
        continue;
      }
    }
    if (!line.empty() && !line.starts_with('#')) ApplySetting(line, entry);
  }
  return entry;
}

fs::path PortEntryPath(const fs::path& pathSetup, const std::string& portName) {
  return pathSetup / "ports" / PortEntryFileName(portName);
}

PortEntry ResolvePort(const std::string& portName, const fs::path& pathSetup) {
  if (!ComPortNumber(portName)) return PortEntry{.device = portName};
  const PortAssignment assignment = DescribePort(pathSetup, portName);
  // A link is opened itself, so the system follows it as it stands at each opening.
  if (assignment.kind == PortAssignment::Kind::Link)
    return PortEntry{.device = PortEntryPath(pathSetup, portName).string()};
  // An Unreadable entry gives an empty device, which fails to open; the other kinds pass on the
  // described device and timeout.
  return PortEntry{.device = assignment.device, .readTimeout = assignment.readTimeout};
}

std::string ResolvePortDevice(const std::string& portName, const fs::path& pathSetup) {
  return ResolvePort(portName, pathSetup).device;
}

}  // namespace q6
