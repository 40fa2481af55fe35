#pragma once

#include <optional>
#include <string>

namespace q6 {

// Every byte on the line waits for its answer within a fixed time, so the threads that send and
// answer must run as soon as their byte arrives, however busy the machine is. Puts the calling
// thread into a real-time scheduling class where the system permits it; threads it starts do
// not inherit that. Returns nothing on success, otherwise why the thread keeps its priority.
std::optional<std::string> RaiseThreadForLineTraffic();

}  // namespace q6
