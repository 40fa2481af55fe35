/*
 * Opens a TCP listening socket for the simulated dimmer, hands out its client connections one at a
 * time, and checks whether an address accepts a connection. Listen resolves the host, binds the
 * first address found and stores the port the system actually bound, so asking for port 0 still
 * yields a reachable address. Accept waits in poll on the listener and on a stop descriptor, and
 * the stop descriptor wins when both are ready. AcceptsConnections tries every resolved address
 * with a non-blocking connect that waits at most one second. AddressList owns the resolver's
 * result, so every early return frees it.
 */
#include "sim/tcp_endpoint.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace q6::sim {
namespace {

// Owns the list that getaddrinfo fills; the destructor frees it on every return path of the
// functions that declare one.
struct AddressList {
  addrinfo* first = nullptr;
  ~AddressList() {
    if (first != nullptr) ::freeaddrinfo(first);
  }
};

// Resolves for stream sockets of any family; the port goes in as decimal text, and AI_NUMERICSERV
// keeps it from being looked up as a service name. Returns getaddrinfo's code, 0 on success, and
// sets `error` only on failure.
int LookUp(const std::string& host, std::uint16_t port, int flags, AddressList& list,
           std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = flags | AI_NUMERICSERV;
  const int code = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list.first);
  if (code != 0) error = "cannot look up " + host + ": " + ::gai_strerror(code);
  return code;
}

// Reads back the bound port, so a listener bound to port 0 reports the one the system picked; 0
// when getsockname fails.
std::uint16_t BoundPort(int fd) {
  sockaddr_storage bound{};
  socklen_t size = sizeof bound;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size) != 0) return 0;
  if (bound.ss_family == AF_INET6)
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port);
  return ntohs(reinterpret_cast<const sockaddr_in*>(&bound)->sin_port);
}

}  // namespace

std::unique_ptr<TcpEndpoint> TcpEndpoint::Listen(const std::string& host, std::uint16_t port,
                                                 std::string& error) {
  // "[::1]" becomes "::1", which the resolver accepts; the size check leaves "[]" untouched. The
  // stored address keeps the bare form.
  std::string bare = host;
  if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']')
    bare = bare.substr(1, bare.size() - 2);
  AddressList list;
  if (LookUp(bare, port, AI_PASSIVE, list, error) != 0) return nullptr;
  // Only the first resolved address is used; a successful lookup gives at least one.
  const addrinfo* a = list.first;
  const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
  const int on = 1;
  // The chain stops at the first step that fails, so errno still holds that step's error when the
  // message is built below. The backlog is 1.
  if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      ::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 1) != 0) {
    error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<TcpEndpoint>(new TcpEndpoint(
      fd, NetworkAddress{.scheme = NetworkScheme::Tcp, .host = bare, .port = BoundPort(fd)}));
}

TcpEndpoint::TcpEndpoint(int listener, NetworkAddress address)
    : listener_(listener), address_(std::move(address)) {}

TcpEndpoint::~TcpEndpoint() { ::close(listener_); }

int TcpEndpoint::Accept(int stopFd) {
  std::array<pollfd, 2> watched{pollfd{listener_, POLLIN, 0}, pollfd{stopFd, POLLIN, 0}};
  for (;;) {
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    // Checked before accepting, so a stop request ends the wait even when a client is waiting as
    // well.
    if (watched[1].revents != 0) return -1;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      // A client that gave up before being accepted, or a spurious wake-up, only means waiting
      // again.
      if (errno == EINTR || errno == ECONNABORTED || errno == EAGAIN) continue;
      return -1;
    }
    // Each answer leaves on its own, as on a wire.
    const int on = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return client;
  }
}

bool AcceptsConnections(const NetworkAddress& address) {
  AddressList list;
  std::string error;
  if (LookUp(address.host, address.port, 0, list, error) != 0) return false;
  for (const addrinfo* a = list.first; a != nullptr; a = a->ai_next) {
    const int fd =
        ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
    if (fd < 0) continue;
    bool connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
    // A non-blocking connect normally reports EINPROGRESS; the socket turns writable once the
    // attempt ends, and SO_ERROR tells whether it succeeded.
    if (!connected && errno == EINPROGRESS) {
      pollfd writable{fd, POLLOUT, 0};
      int result = -1;
      socklen_t size = sizeof result;
      connected = ::poll(&writable, 1, 1000) == 1 &&
                  ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &size) == 0 && result == 0;
    }
    ::close(fd);
    if (connected) return true;
  }
  return false;
}

}  // namespace q6::sim
