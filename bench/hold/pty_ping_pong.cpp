/*
 * Times a ping-pong on a raw pseudo-terminal pair. An echo thread on the master returns each byte
 * the ping thread writes on the slave, and the ping thread records each round trip. A failed
 * openpty gives an empty result.
 */
#include "bench/hold/pty_ping_pong.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/priority/line_traffic_priority.h"

namespace q6::bench {
namespace {

// Ping bytes are i % 0xF0, so at most 0xEF and never this value; the echo can tell the stop from
// data.
constexpr std::uint8_t kStop = 0xFF;

bool Exchange(int fd, std::uint8_t& byte, int timeoutMs) {
  pollfd readable{fd, POLLIN, 0};
  return ::poll(&readable, 1, timeoutMs) == 1 && ::read(fd, &byte, 1) == 1;
}

}  // namespace

std::vector<float> PtyPingPong(long roundTrips) {
  int master = -1;
  int slave = -1;
  termios raw{};
  cfmakeraw(&raw);
  if (::openpty(&master, &slave, nullptr, &raw, nullptr) != 0) return {};
  std::thread echo([master] {
    RaiseThreadForLineTraffic();
    std::uint8_t byte = 0;
    while (Exchange(master, byte, -1) && byte != kStop) {
      if (::write(master, &byte, 1) != 1) return;
    }
  });
  std::vector<float> trips;
  trips.reserve(static_cast<std::size_t>(roundTrips));
  std::thread ping([&] {
    RaiseThreadForLineTraffic();
    for (long i = 0; i < roundTrips; ++i) {
      std::uint8_t byte = static_cast<std::uint8_t>(i % 0xF0);
      const auto start = std::chrono::steady_clock::now();
      if (::write(slave, &byte, 1) != 1 || !Exchange(slave, byte, 1000)) return;
      trips.push_back(
          std::chrono::duration<float, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
    }
  });
  ping.join();
  // Sent even when the pings gave up early, since the echo thread waits with no timeout and its
  // join would otherwise never return.
  const std::uint8_t stop = kStop;
  [[maybe_unused]] const auto written = ::write(slave, &stop, 1);
  echo.join();
  ::close(slave);
  ::close(master);
  return trips;
}

}  // namespace q6::bench
