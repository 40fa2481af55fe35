#include <algorithm>

#include "platform/serial/serial_devices.h"

namespace q6 {

// Windows names its ports itself; no folder lists them.
DeviceFolders SystemDeviceFolders() { return {}; }

std::vector<SerialDevice> SystemSerialDevices::List() {
  std::vector<SerialDevice> devices;
  for (const PortHardware& port : hardware_())
    devices.push_back({.path = port.path, .stableName = {}, .description = port.description});
  std::ranges::sort(devices, NaturalOrder, &SerialDevice::path);
  return devices;
}

}  // namespace q6
