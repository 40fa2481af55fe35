/*
 * Covers port entries that are symbolic links. Under ports, COM3 links to a plain file in the temp
 * folder. DescribePort must report the link's target, and ResolvePort must open the link path
 * itself. WritePortEntry must replace the link with a file without writing through it, and
 * RemovePortEntry must delete only the link.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/link/port_entries.h"
#include "support/temp_dir.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;
using Outcome = PortEntryChange::Outcome;

class PortEntryLinks : public testing::Test {
 protected:
  // Runs after the member initializers below, so setup and device already hold their paths.
  void SetUp() override {
    fs::create_directories(setup / "ports");
    std::ofstream(device) << "the device";
    // create_symlink takes the target first, then the link's path.
    fs::create_symlink(device, setup / "ports" / "COM3");
  }

  test::TempDir dir;
  fs::path setup = dir.path() / "setup";
  fs::path device = dir.path() / "ttyUSB0";
  // With no device counted as present, no entry is kept back as a running simulated dimmer's.
  DevicePresent nothingRuns = [](const std::string&) { return false; };
};

TEST_F(PortEntryLinks, ALinkMadeByHandShowsWhereItPoints) {
  // The assignment names the target file's path, while resolving still gives the link's own path
  // inside ports.
  EXPECT_EQ(DescribePort(setup, "COM3"),
            (PortAssignment{
                .kind = PortAssignment::Kind::Link, .device = device.string(), .readTimeout = 0}));
  // The link itself is opened, as before.
  EXPECT_EQ(ResolvePort("COM3", setup).device, (setup / "ports" / "COM3").string());
}

TEST_F(PortEntryLinks, AnEntryReplacesALinkAndNeverWritesThroughIt) {
  ASSERT_EQ(
      WritePortEntry(setup, "COM3", {.device = "/dev/ttyACM0", .readTimeout = 50}, nothingRuns)
          .outcome,
      Outcome::Done);
  // The entry must now be a regular file rather than a symlink.
  EXPECT_FALSE(fs::is_symlink(setup / "ports" / "COM3"));
  EXPECT_EQ(ResolvePort("COM3", setup), (PortEntry{.device = "/dev/ttyACM0", .readTimeout = 50}));
  std::string text;
  // The target still reads "the device", showing the entry text was not written through the link.
  std::getline(std::ifstream(device), text);
  EXPECT_EQ(text, "the device");
}

TEST_F(PortEntryLinks, RemovingALinkLeavesItsDevice) {
  ASSERT_EQ(RemovePortEntry(setup, "COM3", nothingRuns).outcome, Outcome::Done);
  // symlink_status looks at the link itself, so even a dangling link left behind would count as
  // existing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(setup / "ports" / "COM3")));
  EXPECT_TRUE(fs::exists(device));
}

}  // namespace
}  // namespace q6
