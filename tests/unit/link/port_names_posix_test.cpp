/*
 * Checks how port names resolve on POSIX through the setup folder's ports entries. A COM name
 * without an entry maps to a built-in serial device with timeout 0. A symlink entry is opened by
 * its own path. A file entry gives its trimmed first line and its read timeout. A file with only
 * settings keeps the built-in device. An unreadable entry gives no device.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "core/link/port_names.h"
#include "support/temp_dir.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;

class PortNames : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(setup / "ports"); }

  test::TempDir dir;
  fs::path setup = dir.path() / "setup";
};

TEST_F(PortNames, ComPortsWithoutEntryAreTheBuiltInSerialPortsWithTheDimmersTimeout) {
  // COMn maps to /dev/ttyS(n-1): COM1 is ttyS0 and COM32 is ttyS31.
  EXPECT_EQ(ResolvePortDevice("COM1", setup), "/dev/ttyS0");
  EXPECT_EQ(ResolvePortDevice("COM10", setup), "/dev/ttyS9");
  EXPECT_EQ(ResolvePortDevice("COM32", setup), "/dev/ttyS31");
  EXPECT_EQ(ResolvePort("COM1", setup).readTimeout, 0);
}

TEST_F(PortNames, ALinkEntryIsOpenedItself) {
  // The link's target need not exist; resolving returns the link path in ports and never follows
  // it.
  fs::create_symlink("/dev/pts/7", setup / "ports" / "COM12");
  EXPECT_EQ(ResolvePortDevice("COM12", setup), (setup / "ports" / "COM12").string());
  EXPECT_EQ(ResolvePort("COM12", setup).readTimeout, 0);
}

TEST_F(PortNames, AFileEntryNamesTheDeviceAndItsReadTimeout) {
  // Leading and trailing blanks and the CR are trimmed from the first line, and the note line is
  // ignored.
  std::ofstream(setup / "ports" / "COM3") << "  /dev/ttyUSB0 \r\n# a note\n";
  EXPECT_EQ(ResolvePortDevice("COM3", setup), "/dev/ttyUSB0");
  std::ofstream(setup / "ports" / "COM4") << "/dev/pts/9\nread-timeout=200\n";
  const PortEntry entry = ResolvePort("COM4", setup);
  EXPECT_EQ(entry.device, "/dev/pts/9");
  EXPECT_EQ(entry.readTimeout, 200);
}

TEST_F(PortNames, AFileEntryWithOnlySettingsKeepsTheBuiltInDevice) {
  std::ofstream(setup / "ports" / "COM2") << "\nread-timeout=100\n";
  const PortEntry entry = ResolvePort("COM2", setup);
  EXPECT_EQ(entry.device, "/dev/ttyS1");
  EXPECT_EQ(entry.readTimeout, 100);
}

TEST_F(PortNames, AnEntryThatCannotBeReadLeadsNowhere) {
  // A folder where the file should be: it exists, but holds no text.
  fs::create_directories(setup / "ports" / "COM5" / "x");
  std::ofstream(setup / "ports" / "COM6") << "/dev/ttyUSB1\n";
  // With all permissions removed, the entry exists but cannot be opened, except by root, for whom
  // the test is skipped.
  fs::permissions(setup / "ports" / "COM6", fs::perms::none);
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  // An unreadable entry gives an empty device rather than falling back to the built-in port.
  EXPECT_EQ(ResolvePortDevice("COM6", setup), "");
}

}  // namespace
}  // namespace q6
