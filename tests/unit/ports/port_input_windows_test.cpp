#include <gtest/gtest.h>

#include "core/ports/port_input.h"

namespace q6 {
namespace {

using Fault = PortInput::Fault;

TEST(PortInputPaths, ADeviceIsAFullDeviceName) {
  EXPECT_EQ(ReadPortInput("\\\\.\\COM3", "").fault, Fault::None);
  EXPECT_EQ(ReadPortInput("COM3", "").fault, Fault::BadDevice);
}

}  // namespace
}  // namespace q6
