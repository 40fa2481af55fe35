/*
 * Runs tables of typed device and timeout text through ReadPortInput, checking the fault and the
 * entry it returns, and checks how NetworkAddressInput splits a network address.
 */
#include "core/ports/port_input.h"

#include <gtest/gtest.h>

namespace q6 {
namespace {

using Fault = PortInput::Fault;

TEST(PortInput, TakesAddressesAndTimeoutsAndRefusesWhatNoEntryCanHold) {
  struct Case {
    const char* device;
    const char* readTimeout;
    Fault fault;
    PortEntry entry;
  };
  // A refused timeout or address still keeps the trimmed device in the entry, while a blank device
  // gives an empty entry. readTimeout is filled in only when it is valid. Timeouts must lie
  // between 30 and 800, with no unit, sign or overflow. An address needs the tcp or rfc2217
  // scheme, a host without control characters, and a port from 1 to 65535. An IPv6 host must be in
  // brackets.
  for (const auto& [device, readTimeout, fault, entry] : {
           Case{"tcp://10.20.0.17:4001",
                "800",
                Fault::None,
                {.device = "tcp://10.20.0.17:4001", .readTimeout = 800}},
           Case{"rfc2217://[fd00::7]:2217",
                "200",
                Fault::None,
                {.device = "rfc2217://[fd00::7]:2217", .readTimeout = 200}},
           Case{"", "", Fault::NoDevice, {}},
           Case{"   ", "200", Fault::NoDevice, {}},
           Case{"tcp://cabinet-7", "", Fault::BadNetworkAddress, {.device = "tcp://cabinet-7"}},
           Case{"tcp://cabinet-7:70000",
                "",
                Fault::BadNetworkAddress,
                {.device = "tcp://cabinet-7:70000"}},
           Case{"tcp://fd00::7:4001",
                "",
                Fault::BadNetworkAddress,
                {.device = "tcp://fd00::7:4001"}},
           Case{"telnet://cabinet-7:23",
                "",
                Fault::BadNetworkAddress,
                {.device = "telnet://cabinet-7:23"}},
           Case{"tcp://cabi\x01net:4001",
                "",
                Fault::BadNetworkAddress,
                {.device = "tcp://cabi\x01net:4001"}},
           Case{"tcp://10.20.0.17:4001",
                "29",
                Fault::BadReadTimeout,
                {.device = "tcp://10.20.0.17:4001"}},
           Case{"tcp://10.20.0.17:4001",
                "801",
                Fault::BadReadTimeout,
                {.device = "tcp://10.20.0.17:4001"}},
           Case{"tcp://10.20.0.17:4001",
                "200ms",
                Fault::BadReadTimeout,
                {.device = "tcp://10.20.0.17:4001"}},
           Case{"tcp://10.20.0.17:4001",
                "-100",
                Fault::BadReadTimeout,
                {.device = "tcp://10.20.0.17:4001"}},
           Case{"tcp://10.20.0.17:4001",
                "99999999999",
                Fault::BadReadTimeout,
                {.device = "tcp://10.20.0.17:4001"}},
       }) {
    SCOPED_TRACE(std::string(device) + " | " + readTimeout);
    const PortInput input = ReadPortInput(device, readTimeout);
    EXPECT_EQ(input.fault, fault);
    EXPECT_EQ(input.entry, entry);
  }
}

// Surrounding spaces are trimmed and the brackets around an IPv6 host are dropped. Device paths,
// addresses without a port and empty text give no address.
TEST(PortInput, ANetworkAddressIsToldFromADevicePath) {
  EXPECT_EQ(NetworkAddressInput(" tcp://127.0.0.1:4001 "),
            (NetworkAddress{.scheme = NetworkScheme::Tcp, .host = "127.0.0.1", .port = 4001}));
  EXPECT_EQ(NetworkAddressInput("rfc2217://[::1]:2217"),
            (NetworkAddress{.scheme = NetworkScheme::Rfc2217, .host = "::1", .port = 2217}));
  for (const char* device : {"/dev/ttyUSB0", "tcp://cabinet-7", ""})
    EXPECT_FALSE(NetworkAddressInput(device)) << device;
}

}  // namespace
}  // namespace q6
