/*
 * Checks the telnet client that carries the dimmer's serial link. It covers the options the client
 * offers, how it holds the COM-port line settings until the server consents, how it judges the
 * server's answers, and how it escapes outgoing bytes and separates incoming data from commands.
 * Tests call Greeting, then RequestLineSettings, then Decode, feeding server bytes through Feed.
 * AgreedClient builds the fully negotiated session that most tests start from. Every Decode call
 * gets two outputs: one for data and one for replies the client must send back.
 */
#include "core/link/telnet_client.h"

#include <gtest/gtest.h>

#include <vector>

namespace q6 {
namespace {

using namespace telnet;
using Bytes = std::vector<std::uint8_t>;

// The dimmer's line. The expected requests also carry parity 1 and flow control 1, which the
// server's answers below call no parity and no flow control.
constexpr LineSettings kDimmerLine{.baudRate = 38400, .dataBits = 8, .stopBits = 1};

// The server's part of a session that agrees to everything the client offers.
const Bytes kServerAgrees = {kIac, kDo, kBinary, kIac, kWill, kBinary, kIac, kDo, kComPort};
// Its answers to the dimmer's line settings: each command's code + 100 and the value in force.
const Bytes kSettingsTaken = {
    kIac, kSb, kComPort, 101, 0x00, 0x00, 0x96, 0x00, kIac, kSe,  // 38400 baud
    kIac, kSb, kComPort, 102, 8,    kIac, kSe,                    // 8 data bits
    kIac, kSb, kComPort, 103, 1,    kIac, kSe,                    // no parity
    kIac, kSb, kComPort, 104, 1,    kIac, kSe,                    // 1 stop bit
    kIac, kSb, kComPort, 105, 1,    kIac, kSe,                    // no flow control
};

// One Decode call's two outputs: bytes meant for the dimmer, and bytes the client must send back
// to the server.
struct Decoded {
  Bytes data;
  Bytes reply;
};

// Each call gets fresh outputs, so a test that splits its input must join the data parts itself,
// as the byte-by-byte loop below does.
Decoded Feed(TelnetClient& client, const Bytes& in) {
  Decoded out;
  client.Decode(in.data(), in.size(), out.data, out.reply);
  return out;
}

// A client whose session is set up: options agreed and the line set.
TelnetClient AgreedClient() {
  // Order matters here. Settings requested after the greeting but before consent are held. They go
  // out when kServerAgrees is decoded, and kSettingsTaken then settles them as Accepted.
  TelnetClient client;
  client.Greeting();
  client.RequestLineSettings(kDimmerLine);
  Feed(client, kServerAgrees);
  Feed(client, kSettingsTaken);
  return client;
}

TEST(TelnetClient, OffersBinaryBothWaysAndTheComPortOption) {
  TelnetClient client;
  EXPECT_EQ(client.Greeting(),
            (Bytes{kIac, kWill, kBinary, kIac, kDo, kBinary, kIac, kWill, kComPort}));
  // Until the server answers, the settings are neither accepted nor refused.
  EXPECT_EQ(client.lineSettings(), TelnetClient::Answer::Pending);
}

TEST(TelnetClient, SetsTheDimmersLineOnceTheServerTakesTheComPortOption) {
  TelnetClient client;
  client.Greeting();
  // Asked before the server has answered, the settings wait for its consent.
  EXPECT_TRUE(client.RequestLineSettings(kDimmerLine).empty());
  const Decoded consent = Feed(client, kServerAgrees);
  EXPECT_TRUE(consent.data.empty());
  // The held settings leave as five COM-port subnegotiations with codes 1 to 5, each answered
  // later with its code plus 100. The baud rate is four bytes, most significant first: 0x00009600
  // is 38400.
  EXPECT_EQ(consent.reply, (Bytes{
                               kIac, kSb,  kComPort, 1,        0x00, 0x00, 0x96, 0x00, kIac,
                               kSe,  kIac, kSb,      kComPort, 2,    8,    kIac, kSe,  //
                               kIac, kSb,  kComPort, 3,        1,    kIac, kSe,        //
                               kIac, kSb,  kComPort, 4,        1,    kIac, kSe,        //
                               kIac, kSb,  kComPort, 5,        1,    kIac, kSe,
                           }));
  EXPECT_EQ(client.lineSettings(), TelnetClient::Answer::Pending);
  // Answers may come in pieces, split anywhere.
  const Bytes& taken = kSettingsTaken;
  // Cutting after 7 bytes splits the baud answer inside its value, so the decoder must keep its
  // place between calls.
  Feed(client, Bytes(taken.begin(), taken.begin() + 7));
  EXPECT_EQ(client.lineSettings(), TelnetClient::Answer::Pending);
  Feed(client, Bytes(taken.begin() + 7, taken.end()));
  EXPECT_EQ(client.lineSettings(), TelnetClient::Answer::Accepted);

  // Asked again on an agreed session, the commands go out at once.
  EXPECT_EQ(client.RequestLineSettings(kDimmerLine), consent.reply);
}

TEST(TelnetClient, ALineTheServerDoesNotSetAsAskedIsRefused) {
  struct Case {
    const char* what;
    Bytes server;
  };
  // Each case breaks one condition: the server refuses the COM-port option, answers a baud rate
  // other than 38400, or reports a flow control other than the one asked. Any one of these gives
  // Refused, even when the remaining settings are never answered.
  for (const Case& c : {
           Case{"no COM-port option",
                {kIac, kDo, kBinary, kIac, kWill, kBinary, kIac, kDont, kComPort}},
           Case{"another baud rate",
                {kIac, kDo, kComPort, kIac, kDo, kBinary, kIac, kWill, kBinary, kIac, kSb, kComPort,
                 101, 0x00, 0x00, 0x25, 0x80, kIac, kSe}},
           Case{"flow control kept",
                {kIac, kDo, kComPort, kIac, kDo, kBinary, kIac, kWill, kBinary, kIac, kSb, kComPort,
                 105, 3, kIac, kSe}},
       }) {
    SCOPED_TRACE(c.what);
    TelnetClient client;
    client.Greeting();
    client.RequestLineSettings(kDimmerLine);
    Feed(client, c.server);
    EXPECT_EQ(client.lineSettings(), TelnetClient::Answer::Refused);
  }
}

TEST(TelnetClient, DoublesEveryIacItSends) {
  const TelnetClient client = AgreedClient();
  Bytes out;
  // Every 0xFF, including two in a row, becomes 0xFF 0xFF so the server does not take it for a
  // command. CR NUL passes untouched because binary mode is on both ways.
  const Bytes data = {0x00, 0xFF, 0x0D, 0x00, 0xFF, 0xFF, 0xAA};
  client.Encode(data.data(), data.size(), out);
  EXPECT_EQ(out, (Bytes{0x00, 0xFF, 0xFF, 0x0D, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA}));
}

TEST(TelnetClient, TakesDataApartFromCommandsAndUndoesDoubledIacs) {
  struct Case {
    const char* what;
    Bytes in;
    Bytes data;
  };
  // Each input is also decoded one byte per call. Every state the decoder passes through must
  // therefore survive a call boundary: after IAC, inside a subnegotiation, and after an IAC inside
  // one. A command other than SE after an IAC ends an open subnegotiation, so later bytes count as
  // data again.
  for (const Case& c : {
           Case{"plain data, CR NUL kept in binary mode",
                {0x63, 0x0D, 0x00, 0xAA},
                {0x63, 0x0D, 0x00, 0xAA}},
           Case{"a doubled IAC", {0x01, kIac, kIac, 0x02}, {0x01, 0xFF, 0x02}},
           Case{"commands amid data",
                {0x01, kIac, 241 /* NOP */, 0x02, kIac, 249 /* GA */, 0x03},
                {0x01, 0x02, 0x03}},
           Case{"a modem-state notice amid data",
                {0x01, kIac, kSb, kComPort, 107, 0x30, kIac, kSe, 0x02},
                {0x01, 0x02}},
           Case{"an IAC doubled inside a subnegotiation",
                {kIac, kSb, kComPort, 106, kIac, kIac, kIac, kSe, 0x04},
                {0x04}},
           Case{"a subnegotiation the server leaves unended",
                {kIac, kSb, kComPort, 107, 0x30, kIac, 241 /* NOP */, 0x05},
                {0x05}},
       }) {
    SCOPED_TRACE(c.what);
    TelnetClient client = AgreedClient();
    EXPECT_EQ(Feed(client, c.in).data, c.data);
    // And the same split after every byte.
    TelnetClient split = AgreedClient();
    Bytes data;
    for (const std::uint8_t byte : c.in) {
      const Decoded part = Feed(split, {byte});
      data.insert(data.end(), part.data.begin(), part.data.end());
    }
    EXPECT_EQ(data, c.data);
  }
}

TEST(TelnetClient, AnswersTheServersOtherRequestsOnceAndRefusesWhatItDoesNotKnow) {
  struct Case {
    const char* what;
    Bytes request;
    Bytes reply;
  };
  // The session starts agreed, so each reply shows only what that request changes. Unknown or
  // unwanted options get the refusing verb. A request for a state already in force gets no reply,
  // so the two sides cannot loop. Binary switched off by the server is acknowledged with DONT.
  for (const Case& c : {
           Case{"echo offered: refused, it would send every byte twice",
                {kIac, kWill, 1},
                {kIac, kDont, 1}},
           Case{"terminal type asked for: refused", {kIac, kDo, 24}, {kIac, kWont, 24}},
           Case{"go-ahead suppressed by the server: taken",
                {kIac, kWill, kSuppressGoAhead},
                {kIac, kDo, kSuppressGoAhead}},
           Case{"go-ahead suppressed by the client: agreed",
                {kIac, kDo, kSuppressGoAhead},
                {kIac, kWill, kSuppressGoAhead}},
           Case{"binary asked again while on: no answer", {kIac, kDo, kBinary}, {}},
           Case{"an option never on switched off: no answer", {kIac, kWont, 24}, {}},
           Case{"binary ended by the server: acknowledged",
                {kIac, kWont, kBinary},
                {kIac, kDont, kBinary}},
       }) {
    SCOPED_TRACE(c.what);
    TelnetClient client = AgreedClient();
    EXPECT_EQ(Feed(client, c.request).reply, c.reply);
  }
}

// Without binary mode a telnet CR travels as CR NUL; the data stays the dimmer's bytes.
TEST(TelnetClient, StuffsAndUnstuffsCrWhereTheServerRefusedBinary) {
  TelnetClient client;
  client.Greeting();
  client.RequestLineSettings(kDimmerLine);
  // The server refuses binary both ways but accepts the COM-port option, and that alone is enough
  // for the settings to be Accepted.
  Feed(client, {kIac, kDont, kBinary, kIac, kWont, kBinary, kIac, kDo, kComPort});
  Feed(client, kSettingsTaken);
  EXPECT_EQ(client.lineSettings(), TelnetClient::Answer::Accepted);
  Bytes out;
  const Bytes data = {0x0D, 0x0A, 0x0D, 0xFF};
  client.Encode(data.data(), data.size(), out);
  // Outgoing CR becomes CR NUL, LF is left alone, and 0xFF is still doubled.
  EXPECT_EQ(out, (Bytes{0x0D, 0x00, 0x0A, 0x0D, 0x00, 0xFF, 0xFF}));
  // Incoming CR NUL becomes CR. A CR followed by anything else, and a NUL not after CR, pass
  // through unchanged.
  EXPECT_EQ(Feed(client, {0x0D, 0x00, 0x0D, 0x0A, 0x00}).data, (Bytes{0x0D, 0x0D, 0x0A, 0x00}));
}

TEST(TelnetClient, AsksTheServerToDiscardBothDirections) {
  // COM-port command 12 with value 3, framed as a subnegotiation.
  EXPECT_EQ(TelnetClient::PurgeRequest(), (Bytes{kIac, kSb, kComPort, 12, 3, kIac, kSe}));
}

}  // namespace
}  // namespace q6
