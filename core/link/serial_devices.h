#pragma once

#include <string>
#include <vector>

namespace q6 {

// A serial device that is there now.
struct SerialDevice {
  // The device as the system names it now ("/dev/ttyUSB0", "\\.\COM3").
  std::string path;
  // A name that leads to the same adapter after replugging or a restart, where the system keeps
  // one ("/dev/serial/by-id/usb-FTDI_..."); empty otherwise.
  std::string stableName;
  // The adapter's own words (product, maker, serial number), where the system gives them.
  std::string description;
  friend bool operator==(const SerialDevice&, const SerialDevice&) = default;
};

// The serial devices of the PC, as the platform finds them.
class SerialDeviceLister {
 public:
  virtual ~SerialDeviceLister() = default;
  // The devices there now, in a stable order.
  virtual std::vector<SerialDevice> List() = 0;
};

}  // namespace q6
