/*
 * Checks names that are not COM port choices and the parsing of entry text. Such names are used as
 * device paths unchanged, with timeout 0. ParsePortEntry takes the device from the first line and
 * an optional read-timeout setting from later lines.
 */
#include "core/link/port_names.h"

#include <gtest/gtest.h>

namespace q6 {
namespace {

TEST(OtherPortNames, AreDevicePaths) {
  // COM0, COMX, lowercase com1 and bare COM do not count as COM ports, so no entry is looked up
  // even under the relative "setup" folder.
  for (const char* name : {"/dev/pts/4", "COM0", "COMX", "com1", "COM"}) {
    EXPECT_EQ(ResolvePortDevice(name, "setup"), name);
    EXPECT_EQ(ResolvePort(name, "setup").readTimeout, 0) << name;
  }
}

TEST(PortEntryText, NamesTheDeviceAndOptionallyTheReadTimeout) {
  struct Case {
    const char* text;
    const char* device;
    int readTimeout;
  };
  for (const Case& c : {
           // Valid integers are kept as written, even outside the range the link allows. Text,
           // units, an empty value or a number too large for an int give 0. Blank lines, notes and
           // unknown keys are skipped. A missing first line gives an empty device.
           Case{"/dev/ttyUSB0\n", "/dev/ttyUSB0", 0},
           Case{"  /dev/ttyUSB0 \r\n# a note\n", "/dev/ttyUSB0", 0},
           Case{"/dev/pts/3\nread-timeout=200\n", "/dev/pts/3", 200},
           Case{"/dev/pts/3\r\n read-timeout = 250 \r\n", "/dev/pts/3", 250},
           // Clamped where it is used, not here.
           Case{"/dev/pts/3\nread-timeout=5000", "/dev/pts/3", 5000},
           Case{"/dev/pts/3\nread-timeout=-4", "/dev/pts/3", -4},
           // Unreadable values leave a real port's timeout.
           Case{"/dev/pts/3\nread-timeout=fast\n", "/dev/pts/3", 0},
           Case{"/dev/pts/3\nread-timeout=200ms\n", "/dev/pts/3", 0},
           Case{"/dev/pts/3\nread-timeout=\n", "/dev/pts/3", 0},
           Case{"/dev/pts/3\nread-timeout=99999999999\n", "/dev/pts/3", 0},
           // Unknown settings and notes are passed over.
           Case{"/dev/pts/3\n\nbaud=9600\n# read-timeout=100\nread-timeout=120\n", "/dev/pts/3",
                120},
           // No device: the port's built-in one.
           Case{"\nread-timeout=200\n", "", 200},
           Case{"# only settings\nread-timeout=200\n", "", 200},
           Case{"", "", 0},
       }) {
    SCOPED_TRACE(c.text);
    // Each case is parsed from text alone, with no file or folder involved.
    const PortEntry entry = ParsePortEntry(c.text);
    EXPECT_EQ(entry.device, c.device);
    EXPECT_EQ(entry.readTimeout, c.readTimeout);
  }
}

}  // namespace
}  // namespace q6
