#include "core/link/com_port_device.h"

namespace q6 {

// The device namespace reaches every port, also those from COM10 on.
std::string ComPortDevice(const std::string& portName, int) { return "\\\\.\\" + portName; }

// Windows keeps "COMn", with any extension, for the device itself: no file can have that name.
std::string PortEntryFileName(const std::string& portName) { return portName + "-port.txt"; }

}  // namespace q6
