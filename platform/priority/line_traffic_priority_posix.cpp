#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/priority/line_traffic_priority.h"

namespace q6 {
namespace {

// Low among real-time threads: above every normal one, below the system's own (interrupt
// threads run at 50) and within RealtimeKit's default ceiling of 20.
constexpr int kPriority = 10;
// RealtimeKit only serves processes that limit their real-time threads' running time; our
// threads block on every byte, far within this.
constexpr rlim_t kRealtimeCpuMicroseconds = 200000;

bool SetRealtime(int priority) {
  sched_param param{};
  param.sched_priority = priority;
  // Pid 0 is the calling thread; children never inherit the class.
  return sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &param) == 0;
}

// Without a capability, an RLIMIT_RTPRIO allowance permits priorities up to it.
int AllowedPriority() {
  rlimit limit{};
  if (getrlimit(RLIMIT_RTPRIO, &limit) != 0 || limit.rlim_cur == 0) return kPriority;
  return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, kPriority));
}

// The desktop's broker for real-time scheduling, over the system bus.
std::optional<std::string> AskRealtimeKit() {
  rlimit limit{kRealtimeCpuMicroseconds, kRealtimeCpuMicroseconds};
  rlimit current{};
  if (getrlimit(RLIMIT_RTTIME, &current) == 0 && current.rlim_max < kRealtimeCpuMicroseconds)
    limit = current;
  if (setrlimit(RLIMIT_RTTIME, &limit) != 0)
    return std::string("RLIMIT_RTTIME: ") + strerror(errno);
  sd_bus* bus = nullptr;
  int result = sd_bus_open_system(&bus);
  if (result < 0) return std::string("no system bus: ") + strerror(-result);
  sd_bus_error error{};  // SD_BUS_ERROR_NULL, which is C, not C++
  sd_bus_message* reply = nullptr;
  const auto thread = static_cast<std::uint64_t>(syscall(SYS_gettid));
  result = sd_bus_call_method(bus, "org.freedesktop.RealtimeKit1", "/org/freedesktop/RealtimeKit1",
                              "org.freedesktop.RealtimeKit1", "MakeThreadRealtime", &error, &reply,
                              "tu", thread, static_cast<std::uint32_t>(kPriority));
  std::optional<std::string> refusal;
  if (result < 0)
    refusal = std::string("RealtimeKit: ") + (error.message ? error.message : strerror(-result));
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
  sd_bus_flush_close_unref(bus);
  return refusal;
}

}  // namespace

std::optional<std::string> RaiseThreadForLineTraffic() {
  if (SetRealtime(AllowedPriority())) return std::nullopt;
  const std::string direct = std::string("SCHED_FIFO: ") + strerror(errno);
  const auto brokered = AskRealtimeKit();
  if (!brokered) return std::nullopt;
  return direct + "; " + *brokered;
}

}  // namespace q6
