// The simulator's start-up pieces: its command line, its EEPROM image and its line timing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sim/eeprom_image.h"
#include "sim/options.h"
#include "sim/wire_timing.h"

namespace q6::sim {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each check reads `image[address / 2]`, a word indexed by half its byte address. The commented
// values come from the bytes: 0x1400 has high byte 0x14 = 20 for 20:00, and 0x431E holds 0x1E = 30
// in its low byte and 0x43 = 67 in its high byte. At 0x0002, the high byte must be 3 and the low
// byte at most 1.
TEST(EepromImage, DefaultIsACompatibleDimmerWithTheProgramDefaults) {
  const EepromImage image = DefaultEepromImage();
  EXPECT_EQ(image[0x0000 / 2], 0x0600);
  EXPECT_EQ(image[0x0002 / 2] >> 8, 3);
  EXPECT_LE(image[0x0002 / 2] & 0xFF, 1);
  EXPECT_EQ(image[0x0020 / 2], 0x1400);  // 20:00
  EXPECT_EQ(image[0x0030 / 2], 0x431E);  // 30 % and 67 %
  EXPECT_EQ(image[0x004C / 2], 2300);
  EXPECT_EQ(image[0x005C / 2], 16384);
  EXPECT_EQ(image[0x0060 / 2], 2);         // 3000 W
  EXPECT_EQ(image[0x0110 / 2], 0x5256);    // "VR" of the model name
  EXPECT_EQ(image[0x01FE / 2] & 0xFF, 3);  // three faults recorded
}

TEST(EepromImage, SurvivesItsTextFormAndRejectsGarbage) {
  const fs::path file = fs::path(testing::TempDir()) / "sim_eeprom.txt";
  EepromImage image = DefaultEepromImage();
  // A word that differs from the default, so the round trip shows that saved content is what gets
  // loaded back.
  image[0x001C / 2] = 0xBEEF;
  ASSERT_TRUE(SaveEepromImage(file, image));
  EXPECT_EQ(LoadEepromImage(file), image);

  // The text form is lines of hex byte address and hex word. Lines starting with '#' and blank
  // lines are skipped.
  std::ofstream(file) << "# comment\n\n0x0000 0x0600\n0x0002 0x0301\n";
  const auto partial = LoadEepromImage(file);
  ASSERT_TRUE(partial);
  EXPECT_EQ((*partial)[0], 0x0600);
  // Index 2 is byte address 0x0004, which the file never names. It comes back as 0 rather than the
  // default image's word.
  EXPECT_EQ((*partial)[2], 0);

  // The test expects each of these to be refused: an odd address, address 0x0400, numbers without
  // the 0x prefix, and an address with no value.
  for (const char* bad : {"0x0001 0x0000\n", "0x0400 0x0000\n", "12 34\n", "0x0000\n"}) {
    std::ofstream(file) << bad;
    EXPECT_FALSE(LoadEepromImage(file)) << bad;
  }
  fs::remove(file);
}

TEST(Options, ParsesEveryOptionAndRejectsMistakes) {
  const fs::path fallback = "/cfg/Tessaro GmbH/quenDARIS 6.1";
  const ParsedOptions full = ParseOptions(
      {"--com", "COM12", "--fault", "block-sum", "--wire-baud", "38400", "--read-timeout", "300",
       "--eeprom", "e.txt", "--record", "r.bin", "--setup-dir", "/s"},
      fallback);
  // Streaming `full.error` shows the parser's reason if any option is refused.
  ASSERT_TRUE(full.options) << full.error;
  EXPECT_EQ(full.options->portName, "COM12");
  EXPECT_EQ(full.options->fault, Fault::BlockSum);
  EXPECT_EQ(full.options->wireBaud, 38400);
  EXPECT_EQ(full.options->readTimeout, 300);
  EXPECT_EQ(full.options->eepromFile, "e.txt");
  EXPECT_EQ(full.options->recordFile, "r.bin");
  EXPECT_EQ(full.options->setupDir, "/s");

  // With no arguments, the port is COM1, the setup folder is the caller's fallback, and no
  // recording file is set.
  const ParsedOptions none = ParseOptions({}, fallback);
  ASSERT_TRUE(none.options);
  EXPECT_EQ(none.options->portName, "COM1");
  EXPECT_EQ(none.options->setupDir, fallback);
  EXPECT_EQ(none.options->wireBaud, 0);
  EXPECT_EQ(none.options->readTimeout, kVirtualLineReadTimeout);
  EXPECT_TRUE(none.options->recordFile.empty());

  // Each case must come back with no options and a non-empty error. The cases are: a port name the
  // test expects out of range or of the wrong form, an unknown fault, a non-numeric baud rate,
  // read timeouts of 29 and 801 or with a unit suffix, a file option with no value, and an unknown
  // option.
  for (const auto& bad : std::vector<std::vector<std::string>>{{"--com", "COM33"},
                                                               {"--com", "ttyS0"},
                                                               {"--fault", "smoke"},
                                                               {"--wire-baud", "fast"},
                                                               {"--read-timeout", "29"},
                                                               {"--read-timeout", "801"},
                                                               {"--read-timeout", "1s"},
                                                               {"--eeprom"},
                                                               {"--record"},
                                                               {"--verbose", "1"}}) {
    const ParsedOptions parsed = ParseOptions(bad, fallback);
    EXPECT_FALSE(parsed.options) << bad[0];
    EXPECT_FALSE(parsed.error.empty());
  }
}

TEST(Options, ListenTakesAPortAndOptionallyAnAddressLoopbackByDefault) {
  struct Case {
    const char* value;
    const char* host;
    std::uint16_t port;
  };
  // A bare number is a port on loopback, and 0 is accepted. An IPv6 host must be bracketed so that
  // its colons are not read as the port separator.
  for (const Case& c : {Case{"4001", "127.0.0.1", 4001}, Case{"0", "127.0.0.1", 0},
                        Case{"0.0.0.0:4001", "0.0.0.0", 4001}, Case{"localhost:2", "localhost", 2},
                        Case{"[::1]:4001", "::1", 4001}}) {
    const ParsedOptions parsed = ParseOptions({"--listen", c.value}, "/cfg");
    ASSERT_TRUE(parsed.options) << c.value;
    ASSERT_TRUE(parsed.options->listen) << c.value;
    EXPECT_EQ(parsed.options->listen->host, c.host);
    EXPECT_EQ(parsed.options->listen->port, c.port);
  }
  EXPECT_FALSE(ParseOptions({}, "/cfg").options->listen) << "a pseudo-terminal by default";
  // These are refused: an empty value, a non-number, 65536 (over the 16-bit range), a negative
  // port, a missing host, unbracketed IPv6, a bracket with no port, and a host with no port.
  for (const char* bad : {"", "port", "65536", "-1", ":4001", "::1:4001", "[::1]", "host:"}) {
    EXPECT_FALSE(ParseOptions({"--listen", bad}, "/cfg").options) << bad;
  }
}

TEST(Options, HelpDocumentsEveryOptionAndFault) {
  // The setup folder passed in must be printed, along with every option and fault name.
  const std::string help = HelpText("/cfg/x");
  for (const char* word :
       {"--com", "--listen", "--fault", "--wire-baud", "--eeprom", "--record", "--setup-dir",
        "--help", "/cfg/x", "silent", "logon", "echo", "block-sum", "old-hardware", "wrong-id",
        "wrong-protocol", "lost-word"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
}

TEST(Options, DefaultSetupDirIsInTheGenericConfigLocation) {
  // A null or empty first argument falls back to `.config` under the home folder. A non-empty one
  // replaces that folder, and the program's subfolder is appended in both cases.
  EXPECT_EQ(DefaultSetupDir(nullptr, "/home/t"), "/home/t/.config/Tessaro GmbH/quenDARIS 6.1");
  EXPECT_EQ(DefaultSetupDir("", "/home/t"), "/home/t/.config/Tessaro GmbH/quenDARIS 6.1");
  EXPECT_EQ(DefaultSetupDir("/xdg", "/home/t"), "/xdg/Tessaro GmbH/quenDARIS 6.1");
}

TEST(WireTiming, EachByteTakesTenBitTimesEachWay) {
  // At 10000 baud, 10 bit times per byte take 1 ms. One byte out and one answer byte back
  // therefore take 2 ms.
  WireTiming wire(10000);  // 1 ms per byte
  const Clock::time_point t0{};
  // One byte at a time: out and back.
  EXPECT_EQ(wire.answerArrival(t0), t0 + 2ms);
  EXPECT_EQ(wire.answerArrival(t0 + 10ms), t0 + 12ms);
  // A burst queues on the line in both directions.
  EXPECT_EQ(wire.answerArrival(t0 + 20ms), t0 + 22ms);
  EXPECT_EQ(wire.answerArrival(t0 + 20ms), t0 + 23ms);
  EXPECT_EQ(wire.answerArrival(t0 + 20ms), t0 + 24ms);
}

TEST(WireTiming, TheTerminalsDeliveryIsNotChargedOnTopOfTheLine) {
  // The byte read at 10 ms was written 0.2 ms earlier. It goes out from 9.8 to 10.8 ms and the
  // answer ends at 11.8 ms.
  WireTiming wire(10000, 200us);
  const Clock::time_point t0{};
  // Read 0.2 ms after it was written: the byte was on the line from then.
  EXPECT_EQ(wire.answerArrival(t0 + 10ms), t0 + 11800us);
  // Never before the line is free again.
  EXPECT_EQ(wire.answerArrival(t0 + 10ms), t0 + 12800us);
}

TEST(WireTiming, AtMostAQuarterOfAByteIsTakenOffForTheTerminal) {
  // A 900 µs delivery is capped at a quarter byte, 250 µs. The byte started at 9.75 ms, so the
  // answer arrives 2 ms later at 11.75 ms.
  WireTiming wire(10000, 900us);
  const Clock::time_point t0{};
  EXPECT_EQ(wire.answerArrival(t0 + 10ms), t0 + 11750us);
}

}  // namespace
}  // namespace q6::sim
