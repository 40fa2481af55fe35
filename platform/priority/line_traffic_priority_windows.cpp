#include <windows.h>

#include "platform/priority/line_traffic_priority.h"

namespace q6 {

// Above every normal thread of the desktop, below the time-critical ones of the system.
std::optional<std::string> RaiseThreadForLineTraffic() {
  if (SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST)) return std::nullopt;
  return "SetThreadPriority failed with error " + std::to_string(GetLastError());
}

}  // namespace q6
