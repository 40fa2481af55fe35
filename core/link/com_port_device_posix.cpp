/*
 * Maps port COMn to the device /dev/ttyS(n-1), so COM1 opens /dev/ttyS0, and names its entry file
 * after the port itself.
 */
#include "core/link/com_port_device.h"

namespace q6 {

std::string ComPortDevice(const std::string&, int number) {
  return "/dev/ttyS" + std::to_string(number - 1);
}

std::string PortEntryFileName(const std::string& portName) { return portName; }

}  // namespace q6
