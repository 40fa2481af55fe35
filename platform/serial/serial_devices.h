#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/link/serial_devices.h"

namespace q6 {

// Where the system keeps its device files: the devices themselves, and the links that name
// each USB adapter by its identity ("/dev/serial/by-id"). Tests point them at folders of their
// own.
struct DeviceFolders {
  std::filesystem::path devices;
  std::filesystem::path byId;
};

// The folders of this system; empty where it has none.
DeviceFolders SystemDeviceFolders();

// A serial port as the system's serial port information knows it: a real port, with its
// adapter's own words.
struct PortHardware {
  std::string path;
  std::string description;
};

// The ports that Qt's serial port information finds, with product, maker and serial number.
std::vector<PortHardware> QtPortHardware();

// Device names in their natural order: "ttyS2" before "ttyS10".
bool NaturalOrder(const std::string& left, const std::string& right);

// The serial devices there now. On Linux: the USB adapters (ttyUSB, ttyACM) found in the
// device folder and every port that the serial port information knows there (which tells the
// real built-in ports ttyS from the ones the kernel only reserves), each with its by-id name. On
// Windows: the COM ports the system has.
class SystemSerialDevices final : public SerialDeviceLister {
 public:
  using HardwareSource = std::function<std::vector<PortHardware>()>;

  explicit SystemSerialDevices(DeviceFolders folders = SystemDeviceFolders(),
                               HardwareSource hardware = QtPortHardware)
      : folders_(std::move(folders)), hardware_(std::move(hardware)) {}

  std::vector<SerialDevice> List() override;

 private:
  DeviceFolders folders_;
  HardwareSource hardware_;
};

}  // namespace q6
