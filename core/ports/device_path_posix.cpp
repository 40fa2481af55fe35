/*
 * On POSIX a device path counts as full exactly when it is absolute.
 */
#include <filesystem>

#include "core/ports/device_path.h"

namespace q6 {

bool IsFullDevicePath(std::string_view device) {
  return std::filesystem::path(device).is_absolute();
}

}  // namespace q6
