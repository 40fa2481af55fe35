#pragma once

#include <string>

namespace q6 {

// The built-in device behind port "COM<number>" on this kind of system.
std::string ComPortDevice(const std::string& portName, int number);

// The name of the file in the ports folder that says where port `portName` leads.
std::string PortEntryFileName(const std::string& portName);

}  // namespace q6
