#include "core/link/telnet_client.h"

#include <algorithm>
#include <initializer_list>

namespace q6 {
namespace {

using namespace telnet;

// Longer than any COM-port command; a longer subnegotiation is cut, never grown without end.
constexpr std::size_t kMaxSubnegotiation = 64;
constexpr std::uint8_t kCr = 0x0D;

bool WeOffer(std::uint8_t option) {
  return option == kBinary || option == kSuppressGoAhead || option == kComPort;
}

// The server's ECHO is refused: it would send every byte back a second time.
bool WeAccept(std::uint8_t option) { return option == kBinary || option == kSuppressGoAhead; }

// Byte by byte: GCC 12 takes a range insert into a vector that may be empty for an overflow.
void Append(std::vector<std::uint8_t>& out, std::initializer_list<std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) out.push_back(byte);
}

void AppendCommand(std::vector<std::uint8_t>& out, std::uint8_t verb, std::uint8_t option) {
  Append(out, {kIac, verb, option});
}

void AppendComPortCommand(std::vector<std::uint8_t>& out, std::uint8_t command,
                          const std::vector<std::uint8_t>& value) {
  Append(out, {kIac, kSb, kComPort, command});
  for (const std::uint8_t byte : value) {
    out.push_back(byte);
    if (byte == kIac) out.push_back(kIac);
  }
  Append(out, {kIac, kSe});
}

}  // namespace

void TelnetClient::Offer(std::uint8_t verb, std::uint8_t option, std::vector<std::uint8_t>& out) {
  (verb == kWill ? local_ : remote_)[option].requested = true;
  AppendCommand(out, verb, option);
}

std::vector<std::uint8_t> TelnetClient::Greeting() {
  std::vector<std::uint8_t> out;
  Offer(kWill, kBinary, out);
  Offer(kDo, kBinary, out);
  Offer(kWill, kComPort, out);
  return out;
}

std::vector<std::uint8_t> TelnetClient::RequestLineSettings(const LineSettings& settings) {
  const auto baud = static_cast<std::uint32_t>(settings.baudRate);
  settings_ = {
      {kSetBaudRate,
       {static_cast<std::uint8_t>(baud >> 24), static_cast<std::uint8_t>(baud >> 16),
        static_cast<std::uint8_t>(baud >> 8), static_cast<std::uint8_t>(baud)}},
      {kSetDataSize, {static_cast<std::uint8_t>(settings.dataBits)}},
      {kSetParity, {kParityNone}},
      {kSetStopSize, {static_cast<std::uint8_t>(settings.stopBits)}},
      {kSetControl, {kNoFlowControl}},
  };
  std::vector<std::uint8_t> out;
  // Before the server has taken the option the commands wait; its consent sends them.
  if (local_[kComPort].enabled) {
    for (const SettingRequest& request : settings_)
      AppendComPortCommand(out, request.command, request.value);
  }
  return out;
}

std::vector<std::uint8_t> TelnetClient::PurgeRequest() {
  std::vector<std::uint8_t> out;
  AppendComPortCommand(out, kPurgeData, {kPurgeBoth});
  return out;
}

void TelnetClient::Encode(const std::uint8_t* data, std::size_t count,
                          std::vector<std::uint8_t>& out) const {
  const bool binary = local_[kBinary].enabled;
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(data[i]);
    if (data[i] == kIac) out.push_back(kIac);
    if (data[i] == kCr && !binary) out.push_back(0x00);
  }
}

void TelnetClient::Negotiate(std::uint8_t verb, std::uint8_t option,
                             std::vector<std::uint8_t>& reply) {
  const bool aboutUs = verb == kDo || verb == kDont;
  OptionState& state = (aboutUs ? local_ : remote_)[option];
  const bool enable = verb == kDo || verb == kWill;
  const bool supported = aboutUs ? WeOffer(option) : WeAccept(option);
  const std::uint8_t yes = aboutUs ? kWill : kDo;
  const std::uint8_t no = aboutUs ? kWont : kDont;
  const bool wasEnabled = state.enabled;
  if (state.requested) {
    // The answer to this side's own offer.
    state.requested = false;
    state.enabled = enable;
  } else if (enable && supported) {
    if (!state.enabled) AppendCommand(reply, yes, option);
    state.enabled = true;
  } else if (enable) {
    AppendCommand(reply, no, option);
  } else if (state.enabled) {
    state.enabled = false;
    AppendCommand(reply, no, option);
  }
  // Line settings asked for before the server took the option go out with its consent.
  if (aboutUs && option == kComPort && state.enabled && !wasEnabled) {
    for (const SettingRequest& request : settings_)
      AppendComPortCommand(reply, request.command, request.value);
  }
}

void TelnetClient::EndSubnegotiation() {
  if (sub_.size() < 2 || sub_[0] != kComPort || sub_[1] < kServerAnswer) return;
  const std::uint8_t command = sub_[1] - kServerAnswer;
  const std::vector<std::uint8_t> value(sub_.begin() + 2, sub_.end());
  const auto request = std::find_if(settings_.begin(), settings_.end(), [&](const auto& r) {
    return r.command == command && !r.answered;
  });
  if (request == settings_.end()) return;
  request->answered = true;
  request->accepted = request->value == value;
}

void TelnetClient::DeliverData(std::uint8_t byte, std::vector<std::uint8_t>& data) {
  // Without binary mode the server sends a CR as CR NUL.
  const bool binary = remote_[kBinary].enabled;
  if (afterCr_ && byte == 0x00 && !binary) {
    afterCr_ = false;
    return;
  }
  afterCr_ = byte == kCr && !binary;
  data.push_back(byte);
}

void TelnetClient::Decode(const std::uint8_t* in, std::size_t count,
                          std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& reply) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t byte = in[i];
    switch (state_) {
      case State::Data:
        if (byte == kIac) {
          state_ = State::Iac;
        } else {
          DeliverData(byte, data);
        }
        break;
      case State::Iac:
        state_ = State::Data;
        if (byte == kIac) {
          DeliverData(byte, data);
        } else if (byte >= kWill) {
          verb_ = byte;
          state_ = State::Verb;
        } else if (byte == kSb) {
          sub_.clear();
          state_ = State::Sub;
        }
        // Any other command (NOP, go-ahead, data mark, ...) carries nothing for a serial line.
        break;
      case State::Verb:
        Negotiate(verb_, byte, reply);
        state_ = State::Data;
        break;
      case State::Sub:
        if (byte == kIac) {
          state_ = State::SubIac;
        } else if (sub_.size() < kMaxSubnegotiation) {
          sub_.push_back(byte);
        }
        break;
      case State::SubIac:
        if (byte == kIac) {
          if (sub_.size() < kMaxSubnegotiation) sub_.push_back(byte);
          state_ = State::Sub;
          break;
        }
        // IAC SE ends it; a server that leaves it unended has started another command, which
        // this byte is taken again for.
        EndSubnegotiation();
        state_ = byte == kSe ? State::Data : State::Iac;
        if (byte != kSe) --i;
        break;
    }
  }
}

TelnetClient::Answer TelnetClient::lineSettings() const {
  if (local_[kComPort].requested || local_[kBinary].requested || remote_[kBinary].requested)
    return Answer::Pending;
  if (!local_[kComPort].enabled) return Answer::Refused;
  if (std::any_of(settings_.begin(), settings_.end(),
                  [](const auto& r) { return r.answered && !r.accepted; }))
    return Answer::Refused;
  if (std::any_of(settings_.begin(), settings_.end(), [](const auto& r) { return !r.answered; }))
    return Answer::Pending;
  return Answer::Accepted;
}

}  // namespace q6
