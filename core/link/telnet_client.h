#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/link/serial_port.h"

namespace q6 {

// Telnet commands and options, as the session with a serial device server uses them.
namespace telnet {
inline constexpr std::uint8_t kIac = 255;
inline constexpr std::uint8_t kDont = 254;
inline constexpr std::uint8_t kDo = 253;
inline constexpr std::uint8_t kWont = 252;
inline constexpr std::uint8_t kWill = 251;
inline constexpr std::uint8_t kSb = 250;
inline constexpr std::uint8_t kSe = 240;
inline constexpr std::uint8_t kBinary = 0;
inline constexpr std::uint8_t kSuppressGoAhead = 3;
inline constexpr std::uint8_t kComPort = 44;
// COM-port commands of the client; the server answers each with its code + 100.
inline constexpr std::uint8_t kSetBaudRate = 1;
inline constexpr std::uint8_t kSetDataSize = 2;
inline constexpr std::uint8_t kSetParity = 3;
inline constexpr std::uint8_t kSetStopSize = 4;
inline constexpr std::uint8_t kSetControl = 5;
inline constexpr std::uint8_t kPurgeData = 12;
inline constexpr std::uint8_t kServerAnswer = 100;
// Values of those commands.
inline constexpr std::uint8_t kParityNone = 1;
inline constexpr std::uint8_t kNoFlowControl = 1;
inline constexpr std::uint8_t kPurgeBoth = 3;
}  // namespace telnet

// The client's side of a telnet session (RFC 854) that carries a serial line: 8-bit data both
// ways (BINARY, RFC 856) and the server's line set through the COM-port control option
// (RFC 2217). It works on byte buffers only; the connection is the caller's.
class TelnetClient {
 public:
  enum class Answer { Pending, Accepted, Refused };

  // Opens the session: BINARY both ways and the COM-port option.
  std::vector<std::uint8_t> Greeting();
  // The COM-port commands that set the server's line to `settings`, without parity and without
  // flow control; the server's answers show in lineSettings().
  std::vector<std::uint8_t> RequestLineSettings(const LineSettings& settings);
  // Asks the server to discard what waits in both directions of its line.
  static std::vector<std::uint8_t> PurgeRequest();

  // Appends `count` data bytes as they travel in the session: every IAC doubled, and each CR
  // followed by NUL while the server has not agreed to take binary data.
  void Encode(const std::uint8_t* data, std::size_t count, std::vector<std::uint8_t>& out) const;
  // Takes bytes received from the server: the data bytes go to `data`, the answers to the
  // server's option requests to `reply`. A command split between calls is completed by the next.
  void Decode(const std::uint8_t* in, std::size_t count, std::vector<std::uint8_t>& data,
              std::vector<std::uint8_t>& reply);

  // Pending until the server has answered every option offered and every line setting
  // requested; Accepted when it took the COM-port option and set the line as asked.
  Answer lineSettings() const;

 private:
  // An option of one side of the session (RFC 854's "WILL/DO" rules: a side answers a request
  // only when it changes the option's state, so no two sides loop).
  struct OptionState {
    bool enabled = false;
    // Asked for by this side and not yet answered.
    bool requested = false;
  };
  // A COM-port setting asked for: the value sent, and whether the server answered and with what.
  struct SettingRequest {
    std::uint8_t command = 0;
    std::vector<std::uint8_t> value;
    bool answered = false;
    bool accepted = false;
  };
  enum class State { Data, Iac, Verb, Sub, SubIac };

  void Offer(std::uint8_t verb, std::uint8_t option, std::vector<std::uint8_t>& out);
  void Negotiate(std::uint8_t verb, std::uint8_t option, std::vector<std::uint8_t>& reply);
  void EndSubnegotiation();
  void DeliverData(std::uint8_t byte, std::vector<std::uint8_t>& data);

  // This side's options (WILL/WONT) and the server's (DO/DONT), by option number.
  std::array<OptionState, 256> local_{};
  std::array<OptionState, 256> remote_{};
  std::vector<SettingRequest> settings_;
  State state_ = State::Data;
  std::uint8_t verb_ = 0;
  std::vector<std::uint8_t> sub_;
  bool afterCr_ = false;
};

}  // namespace q6
