#pragma once

#include <string>

namespace q6 {

// The built-in device behind port "COM<number>" on this kind of system.
std::string ComPortDevice(const std::string& portName, int number);

}  // namespace q6
