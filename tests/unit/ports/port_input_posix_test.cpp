/*
 * Checks ReadPortInput's rule for device paths on a POSIX build: a device must be a path starting
 * with '/', may be padded with spaces that are trimmed, and must hold no tab or line break.
 */
#include <gtest/gtest.h>

#include "core/ports/port_input.h"

namespace q6 {
namespace {

using Fault = PortInput::Fault;

TEST(PortInputPaths, ADeviceIsAFullPathOnOneLine) {
  struct Case {
    const char* device;
    Fault fault;
  };
  for (const auto& [device, fault] : {
           Case{"/dev/ttyUSB0", Fault::None},
           Case{"  /dev/serial/by-id/usb-FTDI_FT232R-if00-port0 ", Fault::None},
           Case{"ttyUSB0", Fault::BadDevice},
           Case{"dev/ttyUSB0", Fault::BadDevice},
           Case{"# /dev/ttyUSB0", Fault::BadDevice},
           Case{"/dev/tty\tUSB0", Fault::BadDevice},
           Case{"/dev/ttyUSB0\n/dev/ttyUSB1", Fault::BadDevice},
       }) {
    SCOPED_TRACE(device);
    // The timeout "50" is valid, so only the device decides the fault.
    const PortInput input = ReadPortInput(device, "50");
    EXPECT_EQ(input.fault, fault);
    if (fault == Fault::None) {
      EXPECT_EQ(input.entry.readTimeout, 50);
    }
  }
  // An empty timeout leaves readTimeout at PortEntry's default.
  EXPECT_EQ(ReadPortInput(" /dev/serial/by-id/usb-FTDI-if00-port0 ", "").entry,
            (PortEntry{.device = "/dev/serial/by-id/usb-FTDI-if00-port0"}));
}

}  // namespace
}  // namespace q6
