/*
 * Checks writing, reading, describing and removing port entry files in a temporary setup folder.
 * The fixture's write and remove pass `present`, whose answer comes from `running`. Tests can
 * therefore decide whether a simulated dimmer's device counts as there. Covered cases: exact round
 * trips, replacing and removing entries, rejecting names that are not port choices, failure
 * details, and keeping entries whose note line marks a simulated dimmer while its device is
 * present.
 */
#include "core/link/port_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/link/com_port_device.h"
#include "support/temp_dir.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;
using Outcome = PortEntryChange::Outcome;
using Kind = PortAssignment::Kind;

// Reads in binary so line endings and trailing text are compared exactly as stored.
std::string FileText(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

class PortEntries : public testing::Test {
 protected:
  PortEntryChange write(const std::string& port, const PortEntry& entry) {
    return WritePortEntry(setup, port, entry, present);
  }
  PortEntryChange remove(const std::string& port) { return RemovePortEntry(setup, port, present); }
  fs::path entryFile(const std::string& port) const { return PortEntryPath(setup, port); }
  // Writes raw entry text straight to disk, bypassing WritePortEntry, to set up entries it would
  // never produce itself.
  void writeFile(const std::string& port, const std::string& text) {
    fs::create_directories(setup / "ports");
    std::ofstream(entryFile(port), std::ios::binary) << text;
  }

  test::TempDir dir;
  fs::path setup = dir.path() / "setup";
  // The devices that are there now.
  std::vector<std::string> running;
  // Captures this, so `running` is read at each call and a test may change it after the fixture is
  // built.
  DevicePresent present = [this](const std::string& device) {
    return std::ranges::find(running, device) != running.end();
  };
};

// All four entries are written to COM3 in turn, each replacing the last; each must read back
// unchanged and match PortEntryText.
TEST_F(PortEntries, AWrittenEntryIsReadBackExactlyAndWrittenAsAWhole) {
  for (const PortEntry& entry : {
           PortEntry{.device = "/dev/ttyUSB0"},
           PortEntry{.device = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
           .readTimeout = 30},
           PortEntry{.device = "tcp://cabinet-7.lighting.example:4001", .readTimeout = 100},
           PortEntry{.device = "rfc2217://[fd00::7]:2217", .readTimeout = 800},
       }) {
    SCOPED_TRACE(entry.device);
    ASSERT_EQ(write("COM3", entry).outcome, Outcome::Done);
    EXPECT_EQ(ResolvePort("COM3", setup), entry);
    EXPECT_EQ(FileText(entryFile("COM3")), PortEntryText(entry));
    EXPECT_EQ(DescribePort(setup, "COM3"),
              (PortAssignment{
                  .kind = Kind::File, .device = entry.device, .readTimeout = entry.readTimeout}));
    // Nothing of the writing is left beside the entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(setup / "ports"), fs::directory_iterator()), 1);
  }
  // An entry with no read timeout set is written as its device line alone, without a read-timeout
  // line.
  EXPECT_EQ(PortEntryText({.device = "/dev/ttyUSB0"}), "/dev/ttyUSB0\n");
  EXPECT_EQ(PortEntryText({.device = "/dev/pts/3", .readTimeout = 200}),
            "/dev/pts/3\nread-timeout=200\n");
}

TEST_F(PortEntries, AnEntryReplacesTheOldOneAndRemovingGivesBackTheBuiltInPort) {
  // The old entry has a read timeout and a note; after the write neither survives, and the timeout
  // reads back as unset.
  writeFile("COM7", "/dev/ttyUSB1\nread-timeout=300\n# cabinet 3\n");
  ASSERT_EQ(write("COM7", {.device = "/dev/ttyACM0"}).outcome, Outcome::Done);
  EXPECT_EQ(ResolvePort("COM7", setup), (PortEntry{.device = "/dev/ttyACM0"}));

  ASSERT_EQ(remove("COM7").outcome, Outcome::Done);
  EXPECT_FALSE(fs::exists(entryFile("COM7")));
  // With no entry left, the port resolves to the device ComPortDevice derives from the name and
  // its number.
  EXPECT_EQ(ResolvePort("COM7", setup).device, ComPortDevice("COM7", 7));
  EXPECT_EQ(DescribePort(setup, "COM7").kind, Kind::BuiltIn);
  // A port without an entry is already what removing makes it.
  EXPECT_EQ(remove("COM7").outcome, Outcome::Done);
}

TEST_F(PortEntries, OnlyThePortChoicesNamesHaveEntries) {
  // Path climbing, number 0, a non-digit, lowercase, an embedded path and the empty name must all
  // fail both to be written and removed, and nothing may be created on disk.
  for (const char* name : {"../quendaris6.ini", "COM0", "COMX", "com3", "COM3/../COM4", ""}) {
    SCOPED_TRACE(name);
    const PortEntryChange change = write(name, {.device = "/dev/ttyUSB0"});
    EXPECT_EQ(change.outcome, Outcome::Failed);
    EXPECT_EQ(remove(name).outcome, Outcome::Failed);
  }
  EXPECT_FALSE(fs::exists(setup / "quendaris6.ini"));
  EXPECT_FALSE(fs::exists(setup / "ports"));
}

TEST_F(PortEntries, AFailedWriteSaysWhyAndLeavesNothingBehind) {
  // Where the ports folder belongs there is a file, so no entry can be made, whoever runs this.
  fs::create_directories(setup);
  // A file stands where the ports folder should be, so directory creation fails whatever the
  // user's permissions.
  std::ofstream(setup / "ports") << "not a folder";
  const PortEntryChange change = write("COM3", {.device = "/dev/ttyUSB0"});
  EXPECT_EQ(change.outcome, Outcome::Failed);
  // The failure detail must name the ports path, so the message points at what blocked the write.
  EXPECT_NE(change.detail.find("ports"), std::string::npos) << change.detail;
  EXPECT_EQ(FileText(setup / "ports"), "not a folder");
}

// What quendaris-dimmer writes for its port.
constexpr const char* kSimulatorEntry = "/dev/pts/5\nread-timeout=200\n# quendaris-dimmer\n";

TEST_F(PortEntries, ARunningSimulatedDimmersEntryIsKept) {
  // The note line marks the entry as written for a simulated dimmer; with its device listed as
  // running, the entry counts as in use.
  writeFile("COM1", kSimulatorEntry);
  running = {"/dev/pts/5"};
  EXPECT_EQ(
      DescribePort(setup, "COM1"),
      (PortAssignment{.kind = Kind::SimulatedDimmer, .device = "/dev/pts/5", .readTimeout = 200}));
  for (const PortEntryChange& change :
       {write("COM1", {.device = "/dev/ttyUSB0"}), remove("COM1")}) {
    // Both writing and removing refuse and give the running device as detail, leaving the file's
    // bytes untouched.
    EXPECT_EQ(change.outcome, Outcome::SimulatorRunning);
    EXPECT_EQ(change.detail, "/dev/pts/5");
  }
  EXPECT_EQ(FileText(entryFile("COM1")), kSimulatorEntry);
}

// `running` is empty here, so the same simulator entry is treated like any other and is replaced
// or removed.
TEST_F(PortEntries, AnEntryLeftByASimulatedDimmerThatHasGoneIsReplaced) {
  writeFile("COM1", kSimulatorEntry);
  ASSERT_EQ(write("COM1", {.device = "/dev/ttyUSB0"}).outcome, Outcome::Done);
  EXPECT_EQ(ResolvePort("COM1", setup), (PortEntry{.device = "/dev/ttyUSB0"}));
  writeFile("COM2", kSimulatorEntry);
  EXPECT_EQ(remove("COM2").outcome, Outcome::Done);
  EXPECT_FALSE(fs::exists(entryFile("COM2")));
}

TEST_F(PortEntries, OnlyTheNoteLineMarksASimulatedDimmersEntry) {
  struct Case {
    const char* text;
    const char* simulated;
  };
  // The note must be exactly "# quendaris-dimmer" on its own line, with CRLF endings accepted.
  // Extra text after it, a missing space, or no note at all leave the entry an ordinary file.
  for (const auto& [text, simulated] : {
           Case{kSimulatorEntry, "/dev/pts/5"},
           Case{"tcp://127.0.0.1:4001\r\n# quendaris-dimmer\r\n", "tcp://127.0.0.1:4001"},
           Case{"/dev/pts/5\n# quendaris-dimmer's old port\n", ""},
           Case{"/dev/pts/5\n#quendaris-dimmer\n", ""},
           Case{"/dev/pts/5\n", ""},
       }) {
    SCOPED_TRACE(text);
    writeFile("COM4", text);
    EXPECT_EQ(SimulatedEntryDevice(entryFile("COM4")), simulated);
    // An empty simulated device means the entry describes as Kind::File.
    EXPECT_EQ(DescribePort(setup, "COM4").kind, *simulated ? Kind::SimulatedDimmer : Kind::File);
  }
  // A port without an entry file gives an empty device.
  EXPECT_EQ(SimulatedEntryDevice(entryFile("COM5")), "");
}

TEST_F(PortEntries, AnEntryWithOnlySettingsLeadsToTheBuiltInPort) {
  // An empty first line names no device, so the built-in device is used while the file's read
  // timeout still applies and the kind stays File.
  writeFile("COM2", "\nread-timeout=100\n");
  EXPECT_EQ(
      DescribePort(setup, "COM2"),
      (PortAssignment{.kind = Kind::File, .device = ComPortDevice("COM2", 2), .readTimeout = 100}));
}

}  // namespace
}  // namespace q6
