#include "core/link/network_address.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/link/port_names.h"
#include "support/temp_dir.h"

namespace q6 {
namespace {

// An IPv6 host is written in brackets but stored without them, and NetworkDevice restores the
// brackets, so the round trip through parsing and formatting gives back the identical text.
TEST(NetworkAddressText, NamesTheSchemeTheHostAndThePort) {
  struct Case {
    const char* device;
    NetworkAddress address;
  };
  for (const Case& c : {
           Case{"tcp://127.0.0.1:4001", {NetworkScheme::Tcp, "127.0.0.1", 4001}},
           Case{"rfc2217://cabinet-7.lighting.example:2217",
                {NetworkScheme::Rfc2217, "cabinet-7.lighting.example", 2217}},
           Case{"tcp://[::1]:1", {NetworkScheme::Tcp, "::1", 1}},
           Case{"rfc2217://[fe80::1%eth0]:65535", {NetworkScheme::Rfc2217, "fe80::1%eth0", 65535}},
       }) {
    SCOPED_TRACE(c.device);
    const auto parsed = ParseNetworkAddress(c.device);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, c.address);
    // Formatting the parsed address must reproduce the input byte for byte, zone suffix ("%eth0")
    // included.
    EXPECT_EQ(NetworkDevice(*parsed), c.device);
  }
}

TEST(NetworkAddressText, AnythingElseIsNoNetworkAddress) {
  // Rejected cases: local device names and the empty string, a missing host or port, port 0 or
  // above 65535, ports with letters or a sign, an unknown or uppercase scheme, unbracketed or
  // unbalanced IPv6, a path, a space, and a single slash after the scheme.
  for (const char* device :
       {"/dev/ttyUSB0", "COM3", "", "tcp://", "tcp://host", "tcp://host:", "tcp://:4001",
        "tcp://host:0", "tcp://host:65536", "tcp://host:40x1", "tcp://host:-1", "udp://host:4001",
        "TCP://host:4001", "tcp://::1:4001", "tcp://[::1]4001", "tcp://[::1:4001",
        "tcp://host/path:4001", "tcp://ho st:4001", "rfc2217:/host:4001"}) {
    EXPECT_FALSE(ParseNetworkAddress(device)) << device;
  }
}

// The entry's format stays: the address on the first line, the read timeout on its own.
TEST(NetworkAddressText, APortEntryLeadsToItWithItsReadTimeout) {
  test::TempDir dir;
  // PortEntryPath gives the entry file for COM4 inside the setup folder; its parent folder does
  // not exist in a fresh TempDir, so it is created first.
  const auto file = PortEntryPath(dir.path(), "COM4");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "rfc2217://10.1.2.3:2001\nread-timeout=150\n";
  // The first line becomes the device unchanged, and the read-timeout line gives 150, so the
  // result can be parsed directly as a network address.
  const PortEntry entry = ResolvePort("COM4", dir.path());
  EXPECT_EQ(entry.device, "rfc2217://10.1.2.3:2001");
  EXPECT_EQ(entry.readTimeout, 150);
  EXPECT_EQ(ParseNetworkAddress(entry.device),
            (NetworkAddress{NetworkScheme::Rfc2217, "10.1.2.3", 2001}));
}

}  // namespace
}  // namespace q6
