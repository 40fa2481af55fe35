#pragma once

#include <string_view>

namespace q6 {

// Whether `device` names a device wherever the program starts: a full path, or on Windows a name
// in the device namespace ("\\.\COM3"). A relative one would depend on the working folder.
bool IsFullDevicePath(std::string_view device);

}  // namespace q6
