/*
 * Winsock implementation of the socket calls that TcpConnection builds on: name look-up into
 * copied address bytes, a non-blocking connect with Nagle's delay turned off, polling for
 * readiness, and single send or receive attempts. A call that can fail reports the Winsock error
 * number through its `error` out-parameter or its return value. WouldBlock, ClosedByPeer and
 * TimedOut give the caller the Winsock codes to compare against. LookUp and StartConnect start
 * Winsock first; the other calls take a handle that StartConnect made.
 */
#include <winsock2.h>
#include <ws2tcpip.h>

#include <mutex>

#include "platform/serial/socket_api.h"

namespace q6::sockets {
namespace {

// Winsock is started once, for the rest of the program's run.
void StartWinsock() {
  // The once_flag lets first calls that race from several look-up threads start Winsock exactly
  // once.
  static std::once_flag started;
  std::call_once(started, [] {
    WSADATA data{};
    WSAStartup(MAKEWORD(2, 2), &data);
  });
}

}  // namespace

int LookUp(const std::string& host, std::uint16_t port, std::vector<Address>& addresses) {
  StartWinsock();
  addrinfo hints{};
  // AF_UNSPEC asks for both IPv6 and IPv4 results, in the resolver's order, limited to TCP
  // streams.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* found = nullptr;
  const int code = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  // A nonzero result is getaddrinfo's own code, returned as is, with `addresses` left as it was.
  if (code != 0) return code;
  for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(a->ai_addr);
    // Each sockaddr is copied byte for byte, ai_addrlen long, so the list outlives freeaddrinfo;
    // results are appended to whatever `addresses` already holds.
    addresses.push_back({a->ai_family, a->ai_socktype, a->ai_protocol,
                         std::vector<std::uint8_t>(raw, raw + a->ai_addrlen)});
  }
  ::freeaddrinfo(found);
  return 0;
}

Handle StartConnect(const Address& address, ConnectStart& start, int& error) {
  StartWinsock();
  const SOCKET s = ::socket(address.family, address.type, address.protocol);
  if (s == INVALID_SOCKET) {
    error = WSAGetLastError();
    return kInvalid;
  }
  // Non-blocking, so connect returns at once and send and recv report WSAEWOULDBLOCK instead of
  // stalling.
  u_long nonBlocking = 1;
  ::ioctlsocket(s, FIONBIO, &nonBlocking);
  // Every byte waits for its answer before the next goes out; none may wait for more.
  const BOOL on = TRUE;
  ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
  const int result = ::connect(s, reinterpret_cast<const sockaddr*>(address.bytes.data()),
                               static_cast<int>(address.bytes.size()));
  if (result == 0) {
    start = ConnectStart::Connected;
  } else if (WSAGetLastError() == WSAEWOULDBLOCK) {
    start = ConnectStart::InProgress;
  } else {
    start = ConnectStart::Failed;
    error = WSAGetLastError();
  }
  // The handle is returned even when the start failed, so the caller must close it.
  return static_cast<Handle>(s);
}

int ConnectError(Handle socket) {
  int error = 0;
  int size = sizeof error;
  // SO_ERROR holds the outcome of the pending connect: 0 once it succeeded, else its error number.
  if (::getsockopt(static_cast<SOCKET>(socket), SOL_SOCKET, SO_ERROR,
                   reinterpret_cast<char*>(&error), &size) != 0)
    return WSAGetLastError();
  return error;
}

Readiness Wait(Handle socket, bool forWriting, int timeoutMs, int& error) {
  WSAPOLLFD watched{static_cast<SOCKET>(socket),
                    static_cast<SHORT>(forWriting ? POLLWRNORM : POLLRDNORM), 0};
  const int ready = ::WSAPoll(&watched, 1, timeoutMs);
  // With one socket watched, any positive count means ready, which includes an error or hang-up
  // reported on it.
  if (ready > 0) return Readiness::Ready;
  if (ready == 0) return Readiness::TimedOut;
  error = WSAGetLastError();
  return Readiness::Failed;
}

long SendSome(Handle socket, const std::uint8_t* data, std::size_t count, int& error) {
  const int sent = ::send(static_cast<SOCKET>(socket), reinterpret_cast<const char*>(data),
                          static_cast<int>(count), 0);
  if (sent == SOCKET_ERROR) error = WSAGetLastError();
  return sent;
}

long ReceiveSome(Handle socket, std::uint8_t* data, std::size_t count, int& error) {
  const int got = ::recv(static_cast<SOCKET>(socket), reinterpret_cast<char*>(data),
                         static_cast<int>(count), 0);
  if (got == SOCKET_ERROR) error = WSAGetLastError();
  return got;
}

// WSAEINTR is grouped with would-block, so the caller waits and retries instead of failing.
bool WouldBlock(int error) { return error == WSAEWOULDBLOCK || error == WSAEINTR; }

void Close(Handle socket) { ::closesocket(static_cast<SOCKET>(socket)); }

int ClosedByPeer() { return WSAECONNRESET; }
int TimedOut() { return WSAETIMEDOUT; }

}  // namespace q6::sockets
