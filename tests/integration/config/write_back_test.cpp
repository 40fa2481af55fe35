// Editing the configuration, writing it to the simulated dimmer and reading it back, with the
// test thread driving the ticks as the user-interface thread would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/shell/folders.h"
#include "support/in_process_program.h"

namespace q6 {
namespace {

// Each test starts the program in process against the simulated dimmer in the constructor, and
// every helper here moves it on only through tick() or tickUntil().
class WriteBackTest : public test::InProcessProgramTest {
 protected:
  WriteBackTest() { start(); }
  // Ticks until the poll state machine reaches the given SioState value.
  void runUntil(int state) {
    tickUntil([this, state] { return form().SioState == state; });
  }
  // One six-byte frame of the sent buffer: the command byte, then the address and the value, each
  // high byte first; the sixth byte is not read.
  struct Record {
    std::uint8_t command;
    std::uint16_t address;
    std::uint16_t value;
  };
  std::vector<Record> sentRecords() {
    std::vector<Record> records;
    const auto& tx = form().link.TxBuffer;
    // Only whole frames count. 366 sent bytes give 61 records, and the integer division drops a
    // trailing partial frame.
    for (std::size_t i = 0; i < form().link.TxCount / 6; ++i)
      records.push_back({tx[6 * i], static_cast<std::uint16_t>(tx[6 * i + 1] << 8 | tx[6 * i + 2]),
                         static_cast<std::uint16_t>(tx[6 * i + 3] << 8 | tx[6 * i + 4])});
    return records;
  }
  // Switched on, with the dimmer read and the first RAM block shown.
  void connect() {
    switchOn();
    tickUntil([this] { return form().EepSynchron && form().SioState == 4; });
  }
  // Presses "Daten schreiben" and runs until the dimmer has been read back.
  void writeAndReRead() {
    // State 8 is awaited before 94, so the write has finished before the wait for the read-back
    // begins; the closing tick runs one step past that state.
    form().comm.uC_send_bt.click();
    runUntil(8);
    runUntil(94);
    tick();
  }
  // The eight characters of the words 0x0100..0x0106 in the dimmer.
  std::string materialNumberInTheDimmer() {
    std::string text;
    for (std::uint16_t address = 0x0100; address <= 0x0106; address += 2) {
      // Each word holds two characters, low byte first, so four words give the eight characters.
      const std::uint16_t word = dimmer->dimmer.eepromWord(address);
      text += static_cast<char>(word & 0xFF);
      text += static_cast<char>(word >> 8);
    }
    return text;
  }
  std::filesystem::path setupFile(const char* name) {
    // The setup folder of this platform's folders, where the material number test writes and
    // removes its production file.
    return std::filesystem::path(BuildFolders(platform).PathSetup) / name;
  }
  void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode passes the text's newlines to the file unchanged.
    std::ofstream(path, std::ios::binary) << text;
  }
};

TEST_F(WriteBackTest, AWriteSendsTheFixedSetAndTheReReadDecodesIt) {
  ConfigControls& c = form().config;
  form().comm.BtComActivate.click();
  runUntil(4);
  // Edits to three kinds of control. The spin value is checked for the changed colour here; after
  // the write all three lose their marks, with kPanel being the radio group's plain colour.
  c.UdUAcNenn.setValue(240);
  c.RgLeistungsklasse.setItemIndex(0);
  c.EdGeraeteNr.setText("4711");
  EXPECT_EQ(c.UdUAcNenn.color(), colors::kChanged);
  form().comm.uC_send_bt.click();
  runUntil(8);

  // 366 bytes are 61 frames: 42 words from 0x001C to 0x006E, 9 from 0x0100 to 0x0110, 9 from
  // 0x0110 to 0x0120, and one closing command frame.
  ASSERT_EQ(form().link.TxCount, 366U);
  std::vector<std::uint16_t> expected;
  for (int a = 0x001C; a <= 0x006E; a += 2) expected.push_back(static_cast<std::uint16_t>(a));
  for (int a = 0x0100; a <= 0x0110; a += 2) expected.push_back(static_cast<std::uint16_t>(a));
  // 0x0110 ends the second run and starts the third, so it is expected twice.
  for (int a = 0x0110; a <= 0x0120; a += 2) expected.push_back(static_cast<std::uint16_t>(a));
  const auto records = sentRecords();
  ASSERT_EQ(records.size(), 61U);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(records[i].address, expected[i]) << i;
    // Each word sent must equal the program's EEPROM write image at that address.
    EXPECT_EQ(records[i].value, EepWord(form().EepWData, expected[i])) << i;
  }
  // The closing frame writes 2 to 0x006C with a different command from the word writes; in the
  // simulated dimmer that bit makes it take the EEPROM image over.
  EXPECT_EQ(records.back().address, 0x006C);
  EXPECT_EQ(records.back().value, 2);
  EXPECT_NE(records.back().command, records.front().command);

  tick();
  // The images agree at once: every mark is gone before the re-read.
  EXPECT_EQ(c.UdUAcNenn.color(), colors::kWindow);
  EXPECT_EQ(c.RgLeistungsklasse.color(), colors::kPanel);
  EXPECT_EQ(c.EdGeraeteNr.color(), colors::kWindow);
  // 240 V is stored in tenths as 2400, and the device number 4711 as a plain word.
  EXPECT_EQ(dimmer->dimmer.eepromWord(0x004C), 2400);
  EXPECT_EQ(dimmer->dimmer.eepromWord(0x005C), 17096);
  EXPECT_EQ(dimmer->dimmer.eepromWord(0x0060), 6);
  EXPECT_EQ(dimmer->dimmer.eepromWord(0x001C), 4711);
  EXPECT_EQ(dimmer->dimmer.eepromWord(0x0116), 0x2020);

  // Edited after the write but before the re-read ends; the re-read replaces it with the dimmer's
  // 240.
  c.UdUAcNenn.setValue(230);
  runUntil(94);
  tick();
  EXPECT_EQ(c.UdUAcNenn.value(), 240);
  EXPECT_EQ(c.RgLeistungsklasse.text(), "500 W");
  // The device number comes back zero-padded to five digits.
  EXPECT_EQ(c.EdGeraeteNr.text(), "04711");
  EXPECT_EQ(c.UdUAcNenn.color(), colors::kWindow);
  EXPECT_EQ(form().Info.HardwareName, "VRK500  ");
}

TEST_F(WriteBackTest, TheMaterialNumberIsReplacedOnlyByAChosenPowerClass) {
  struct Case {
    const char* name;
    // Production's material number file; none: the built-in numbers.
    std::optional<std::string> materialNumbers;
    std::function<void()> edit;
    const char* expected;
  };
  const auto oneMorePercent = [this] {
    form().config.UdWt1.setValue(form().config.UdWt1.value() + 1);
  };
  const auto pick500W = [this] { form().config.RgLeistungsklasse.setItemIndex(0); };
  const auto load4000W = [this] {
    // The product data file sets Leistungsklasse 4 and is queued as the answer to the open dialog
    // before the menu handler runs.
    const auto path = platform.dir.path() / "typ.prd";
    writeFile(path, "[Settings]\nLeistungsklasse:=4\n");
    platform.openAnswers = {path.string()};
    form().Produktdatenladen1Click();
  };
  // A production file that maps only the 500 W class to a number of its own.
  const std::string production = "[Materialnummern]\n500 W=PRD00500\n";
  // In the last case, nine characters do not fit the eight-character slot at 0x0100..0x0106, so
  // the built-in number is kept.
  const Case cases[] = {
      // The simulated dimmer came with its own number and the class 3000 W.
      {"OneChangedPercentage", std::nullopt, oneMorePercent, "60103000"},
      {"PowerClassChosenByHand", std::nullopt, pick500W, "60500506"},
      {"PowerClassFromAProductDataFile", std::nullopt, load4000W, "60504006"},
      {"ProductionsNumberForAChosenClass", production, pick500W, "PRD00500"},
      {"ProductionsFileKeepsTheDimmersOwnOtherwise", production, oneMorePercent, "60103000"},
      {"ClassWithoutAGoodLineKeepsTheBuiltInNumber", "[Materialnummern]\n4000 W=TOOLONG01\n",
       load4000W, "60504006"},
  };
  // Each case removes or writes the production file before start(), so no case sees the previous
  // one's file; it then connects, edits, writes and reads the dimmer back.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::filesystem::remove(setupFile("materialnummern.ini"));
    if (k.materialNumbers) writeFile(setupFile("materialnummern.ini"), *k.materialNumbers);
    start();
    connect();
    k.edit();
    writeAndReRead();
    EXPECT_EQ(materialNumberInTheDimmer(), k.expected);
    // The product name the program shows is built from it.
    EXPECT_EQ(form().Info.SoftwarePName.substr(0, 8), k.expected);
    // No case may raise a message.
    EXPECT_TRUE(platform.messages.empty());
  }
}

}  // namespace
}  // namespace q6
