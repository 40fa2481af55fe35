/*
 * TcpConnection's blocking calls are built from non-blocking socket steps and waits no longer than
 * kSlice, so that between slices each call checks interrupted() and its deadline. connect first
 * runs the name look-up on a detached thread and waits on its job in slices, then tries each
 * resolved address in turn. send and receive loop over single socket attempts, falling back to
 * wait() whenever the socket would block. Each failure goes through fail(), which keeps the error
 * number for error().
 */
#include "platform/serial/tcp_connection.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace q6 {
namespace {

using namespace std::chrono_literals;

// How long one wait lasts at most before it looks whether it has been cut short.
constexpr auto kSlice = 50ms;

// A name look-up on a thread of its own: the system's call cannot be cut short, so a connection
// given up on leaves it to finish alone, with nothing of the connection's.
struct LookUpJob {
  // Shared by the look-up thread and connect through a shared_ptr, so whichever lets go last frees
  // it; `finished`, read under `mutex`, says the other fields are set.
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  int error = 0;
  std::vector<sockets::Address> addresses;
};

int WaitMs(TcpConnection::Clock::time_point deadline) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - TcpConnection::Clock::now());
  // Time left is rounded up and capped at one slice: 120.3 ms left gives 121, then 50; a past
  // deadline gives 0, which polls without waiting.
  return static_cast<int>(std::clamp<std::chrono::milliseconds>(left, 0ms, kSlice).count());
}

}  // namespace

TcpConnection::~TcpConnection() { close(); }

bool TcpConnection::fail(int error) {
  error_ = error;
  return false;
}

sockets::Readiness TcpConnection::wait(bool forWriting, Clock::time_point deadline) {
  for (;;) {
    if (interrupted()) {
      error_ = EINTR;
      return sockets::Readiness::Failed;
    }
    int error = 0;
    const auto readiness = sockets::Wait(socket_, forWriting, WaitMs(deadline), error);
    if (readiness == sockets::Readiness::Failed) {
      error_ = error;
      return readiness;
    }
    // A timeout of one slice before the deadline just starts another slice; TimedOut is returned
    // only once the deadline has passed.
    if (readiness == sockets::Readiness::Ready || Clock::now() >= deadline) return readiness;
  }
}

bool TcpConnection::connect(const std::string& host, std::uint16_t port,
                            Clock::time_point deadline) {
  // An earlier socket is closed first, so the same object can connect again.
  close();
  auto job = std::make_shared<LookUpJob>();
  try {
    // The thread holds copies of host and port and the shared job only, so it may outlive this
    // object.
    std::thread([job, host, port] {
      std::vector<sockets::Address> addresses;
      const int error = sockets::LookUp(host, port, addresses);
      std::lock_guard lock(job->mutex);
      job->error = error;
      job->addresses = std::move(addresses);
      job->finished = true;
      job->done.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    // A thread that could not be started is reported as EAGAIN.
    return fail(EAGAIN);
  }
  std::vector<sockets::Address> addresses;
  {
    std::unique_lock lock(job->mutex);
    while (!job->finished) {
      if (interrupted()) return fail(EINTR);
      // Giving up here leaves the look-up thread running; it later fills a job that nobody reads.
      if (Clock::now() >= deadline) return fail(sockets::TimedOut());
      job->done.wait_for(lock, kSlice);
    }
    if (job->error != 0) return fail(job->error);
    addresses = std::move(job->addresses);
  }
  // A name may lead to several addresses (IPv6 and IPv4 for "localhost"); the first that takes
  // the connection wins, else the last one's refusal is the reason.
  int lastError = ENOENT;
  for (const sockets::Address& address : addresses) {
    sockets::ConnectStart start{};
    // StartConnect writes lastError only when it fails, so an address whose socket cannot be made
    // is skipped with its error kept.
    socket_ = sockets::StartConnect(address, start, lastError);
    if (socket_ == sockets::kInvalid) continue;
    if (start == sockets::ConnectStart::InProgress) {
      const auto readiness = wait(true, deadline);
      if (readiness == sockets::Readiness::Ready) {
        lastError = sockets::ConnectError(socket_);
        start = lastError == 0 ? sockets::ConnectStart::Connected : sockets::ConnectStart::Failed;
      } else {
        // After a failed wait, error_ already holds the reason wait() set, EINTR for an
        // interruption.
        lastError = readiness == sockets::Readiness::TimedOut ? sockets::TimedOut() : error_;
      }
    }
    if (start == sockets::ConnectStart::Connected) return true;
    close();
    // A passed deadline or an interruption ends the tries; the remaining addresses are not
    // attempted.
    if (interrupted() || Clock::now() >= deadline) break;
  }
  return fail(lastError);
}

TcpConnection::Sent TcpConnection::send(const std::uint8_t* data, std::size_t count,
                                        Clock::time_point deadline) {
  std::size_t sent = 0;
  while (sent < count) {
    if (interrupted()) {
      fail(EINTR);
      return Sent::Failed;
    }
    int error = 0;
    const long done = sockets::SendSome(socket_, data + sent, count - sent, error);
    if (done > 0) {
      sent += static_cast<std::size_t>(done);
      continue;
    }
    // A zero return is handled like a would-block: the loop waits for writability and tries again.
    if (done < 0 && !sockets::WouldBlock(error)) {
      fail(error);
      return Sent::Failed;
    }
    const auto readiness = wait(true, deadline);
    if (readiness == sockets::Readiness::Failed) return Sent::Failed;
    if (readiness == sockets::Readiness::TimedOut) return Sent::TimedOut;
  }
  return Sent::All;
}

std::optional<std::size_t> TcpConnection::receive(std::uint8_t* buffer, std::size_t capacity,
                                                  Clock::time_point deadline) {
  for (;;) {
    if (interrupted()) {
      fail(EINTR);
      return std::nullopt;
    }
    int error = 0;
    const long got = sockets::ReceiveSome(socket_, buffer, capacity, error);
    if (got > 0) return static_cast<std::size_t>(got);
    if (got == 0) {
      fail(sockets::ClosedByPeer());
      return std::nullopt;
    }
    if (!sockets::WouldBlock(error)) {
      fail(error);
      return std::nullopt;
    }
    const auto readiness = wait(false, deadline);
    if (readiness == sockets::Readiness::Failed) return std::nullopt;
    // A timeout gives 0 rather than empty, so the caller can tell no data from a failure.
    if (readiness == sockets::Readiness::TimedOut) return 0;
  }
}

void TcpConnection::close() {
  // A second call, or one before any connect, does nothing.
  if (socket_ == sockets::kInvalid) return;
  sockets::Close(socket_);
  socket_ = sockets::kInvalid;
}

}  // namespace q6
