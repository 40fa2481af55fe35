#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The few socket calls a connection to a serial device server needs, the same on every system;
// the system's own calls are in socket_api_<system>.cpp. Error numbers are the system's: errno,
// or the Windows socket error.
namespace q6::sockets {

using Handle = std::intptr_t;
inline constexpr Handle kInvalid = -1;

// One address a host name leads to, as the system's connect takes it.
struct Address {
  int family = 0;
  int type = 0;
  int protocol = 0;
  std::vector<std::uint8_t> bytes;
};

// The addresses of `host` for TCP port `port`, or an error number. Blocks as long as the system's
// name look-up takes.
int LookUp(const std::string& host, std::uint16_t port, std::vector<Address>& addresses);

enum class ConnectStart { Connected, InProgress, Failed };

// A non-blocking socket for `address`, its connection started; kInvalid with `error` set when
// even that fails.
Handle StartConnect(const Address& address, ConnectStart& start, int& error);
// The outcome of a connection that was in progress and has become writable: 0 or an error number.
int ConnectError(Handle socket);

enum class Readiness { Ready, TimedOut, Failed };
// Waits at most `timeoutMs` for the socket to become readable (or writable).
Readiness Wait(Handle socket, bool forWriting, int timeoutMs, int& error);

// The count sent or received, or -1 with `error` set. A receive of 0 is the end of the connection.
long SendSome(Handle socket, const std::uint8_t* data, std::size_t count, int& error);
long ReceiveSome(Handle socket, std::uint8_t* data, std::size_t count, int& error);
// The call found nothing to do without blocking, or was interrupted by a signal.
bool WouldBlock(int error);

void Close(Handle socket);

// The error number of a connection that its peer ended, and of one given up on after its time.
int ClosedByPeer();
int TimedOut();

}  // namespace q6::sockets
