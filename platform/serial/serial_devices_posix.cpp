/*
 * Lists the Linux serial devices by scanning the device folder. An entry is kept when the hardware
 * source knows its file name or it is named like a USB adapter, and it is not a directory. Each
 * kept entry gets the source's description. When its resolved path is the target of a by-id link,
 * it also gets that link as its stable name. The result is in natural order of path.
 */
#include <algorithm>
#include <map>
#include <system_error>

#include "platform/serial/serial_devices.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;

// USB serial adapters: their device files exist only while an adapter is plugged in.
bool IsAdapterName(std::string_view name) {
  for (std::string_view prefix : {"ttyUSB", "ttyACM"}) {
    // A bare prefix such as "ttyUSB" is no adapter; at least one digit must follow, so "ttyUSB0"
    // counts and "ttyUSBx" does not.
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    const std::string_view number = name.substr(prefix.size());
    if (std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) return true;
  }
  return false;
}

std::vector<fs::path> FolderEntries(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  // An unreadable or missing folder gives no entries, or stops the scan at the first error; the
  // sort makes "first" below mean first by name.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());
  std::ranges::sort(entries);
  return entries;
}

// The device each by-id link leads to, and the link; where two lead to one device, the first.
std::map<fs::path, std::string> StableNames(const fs::path& byId) {
  std::map<fs::path, std::string> names;
  for (const fs::path& link : FolderEntries(byId)) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(link, error))) continue;
    const fs::path device = fs::canonical(link, error);
    // emplace never overwrites, so of two links to one device the one earlier by name stays.
    if (!error) names.emplace(device, link.string());
  }
  return names;
}

}  // namespace

DeviceFolders SystemDeviceFolders() { return {"/dev", "/dev/serial/by-id"}; }

std::vector<SerialDevice> SystemSerialDevices::List() {
  std::map<std::string, std::string> known;
  // Keyed by file name alone, so a port is matched however its path is written; of two with one
  // name the first stays.
  for (const PortHardware& port : hardware_())
    known.emplace(fs::path(port.path).filename().string(), port.description);
  const std::map<fs::path, std::string> stable = StableNames(folders_.byId);
  std::vector<SerialDevice> devices;
  for (const fs::path& entry : FolderEntries(folders_.devices)) {
    const std::string name = entry.filename().string();
    const auto hardware = known.find(name);
    if (hardware == known.end() && !IsAdapterName(name)) continue;
    std::error_code error;
    // A symbolic link is judged as itself, not by its target, so links to devices stay in the
    // list.
    if (fs::is_directory(fs::symlink_status(entry, error))) continue;
    SerialDevice device;
    device.path = entry.string();
    if (hardware != known.end()) device.description = hardware->second;
    // Resolving the entry lets a device reached through a link find its by-id name too; a
    // resolution error leaves the stable name empty.
    const fs::path real = fs::canonical(entry, error);
    if (const auto link = stable.find(real); !error && link != stable.end())
      device.stableName = link->second;
    devices.push_back(std::move(device));
  }
  std::ranges::sort(devices, NaturalOrder, &SerialDevice::path);
  return devices;
}

}  // namespace q6
