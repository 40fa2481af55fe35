/*
 * Carries out the socket calls on POSIX systems, with every error given as an errno value. LookUp
 * copies each resolved address's bytes, so the list outlives freeaddrinfo. StartConnect opens a
 * non-blocking socket and starts its connection. A caller then uses Wait for writability and reads
 * the outcome from ConnectError. An interrupted call counts as in progress, timed out or
 * would-block, so callers try again rather than fail.
 */
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/serial/socket_api.h"

namespace q6::sockets {
namespace {

// A name the system does not know has no errno of its own; it reads like a missing device.
int LookUpErrorNumber(int code) {
  switch (code) {
    case EAI_SYSTEM:
      // Only for EAI_SYSTEM does errno hold the cause.
      return errno;
    case EAI_AGAIN:
      return EAGAIN;
    case EAI_MEMORY:
      return ENOMEM;
    default:
      return ENOENT;
  }
}

}  // namespace

int LookUp(const std::string& host, std::uint16_t port, std::vector<Address>& addresses) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  // The port goes in as a decimal service text, so no service name is looked up.
  const int code = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (code != 0) return LookUpErrorNumber(code);
  for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(a->ai_addr);
    // With AF_UNSPEC the list may hold IPv4 and IPv6 addresses, in the order getaddrinfo returns
    // them.
    addresses.push_back({a->ai_family, a->ai_socktype, a->ai_protocol,
                         std::vector<std::uint8_t>(raw, raw + a->ai_addrlen)});
  }
  ::freeaddrinfo(found);
  return 0;
}

Handle StartConnect(const Address& address, ConnectStart& start, int& error) {
  const int fd =
      ::socket(address.family, address.type | SOCK_NONBLOCK | SOCK_CLOEXEC, address.protocol);
  if (fd < 0) {
    error = errno;
    return kInvalid;
  }
  // Every byte waits for its answer before the next goes out; none may wait for more.
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  const int result = ::connect(fd, reinterpret_cast<const sockaddr*>(address.bytes.data()),
                               static_cast<socklen_t>(address.bytes.size()));
  if (result == 0) {
    start = ConnectStart::Connected;
  } else if (errno == EINPROGRESS || errno == EINTR) {
    start = ConnectStart::InProgress;
  } else {
    start = ConnectStart::Failed;
    error = errno;
  }
  // The handle comes back even when the start failed, so the caller must close it.
  return fd;
}

int ConnectError(Handle socket) {
  int error = 0;
  socklen_t size = sizeof error;
  if (::getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
    return errno;
  return error;
}

Readiness Wait(Handle socket, bool forWriting, int timeoutMs, int& error) {
  pollfd watched{static_cast<int>(socket), static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
  const int ready = ::poll(&watched, 1, timeoutMs);
  if (ready > 0) return Readiness::Ready;
  // An interrupted poll is reported as a timeout, leaving `error` untouched.
  if (ready == 0 || errno == EINTR) return Readiness::TimedOut;
  error = errno;
  return Readiness::Failed;
}

long SendSome(Handle socket, const std::uint8_t* data, std::size_t count, int& error) {
  // A peer that has gone must fail the call, not end the program by SIGPIPE.
  const ssize_t sent = ::send(static_cast<int>(socket), data, count, MSG_NOSIGNAL);
  if (sent < 0) error = errno;
  return static_cast<long>(sent);
}

long ReceiveSome(Handle socket, std::uint8_t* data, std::size_t count, int& error) {
  // A result of 0 means the peer ended the connection.
  const ssize_t got = ::recv(static_cast<int>(socket), data, count, 0);
  if (got < 0) error = errno;
  return static_cast<long>(got);
}

// EINTR is included so an interrupted send or receive is retried like one that would block.
bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

void Close(Handle socket) { ::close(static_cast<int>(socket)); }

// ECONNRESET stands for a peer that ended the connection, and ETIMEDOUT below for a time that ran
// out.
int ClosedByPeer() { return ECONNRESET; }
int TimedOut() { return ETIMEDOUT; }

}  // namespace q6::sockets
