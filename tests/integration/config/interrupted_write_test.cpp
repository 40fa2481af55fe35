// A write whose transfer breaks off half-way: the dimmer is never told to take over what it may
// have misread, the technician is told that the settings may be written in part, and the edits
// wait for the next switch-on, where one "Daten schreiben" writes them completely.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/language/caption_rows.h"
#include "support/in_process_program.h"

namespace q6 {
namespace {

using Break = test::SimulatedDimmer::Break;

constexpr const char* kDataError = "       COM Data-Error!       ";
constexpr std::size_t kWordRecord = 6;

// How often the bytes carry the record that tells the dimmer to take over its words.
long TakeOvers(const std::vector<std::uint8_t>& sent, std::uint8_t value) {
  const std::array<std::uint8_t, 5> record = {0x07, 0x00, 0x6C, 0x00, value};
  long found = 0;
  for (auto at = sent.begin();
       (at = std::search(at, sent.end(), record.begin(), record.end())) != sent.end(); ++at)
    ++found;
  return found;
}

class InterruptedWriteTest : public test::InProcessProgramTest {
 protected:
  // Switched on, with the dimmer read and the first RAM block shown.
  void connect() {
    switchOn();
    tickUntil([this] { return form().EepSynchron && form().SioState == 4; });
  }
  // Runs to the sending state, breaks the line `bytes` bytes into its batch and runs until the
  // program has gone offline; the bytes the batch put on the line.
  std::vector<std::uint8_t> breakBatch(int sendingState, std::size_t bytes, Break how) {
    tickUntil([this, sendingState] { return form().SioState == sendingState; });
    dimmer->takeSent();
    dimmer->breakAfter(bytes, how);
    tickUntil([this] { return !form().sio_started; });
    return dimmer->takeSent();
  }
  // Edits before, between and after the places where the cases break the write.
  void edit() {
    ConfigControls& c = form().config;
    c.EdGeraeteNr.setText("4711");        // word 0
    c.UdWt1.setValue(percent);            // word 10
    c.UdUAcNenn.setValue(240);            // words 24 and 32
    c.RgLeistungsklasse.setItemIndex(0);  // words 34..37, 42..45 and 50..54
  }
  std::vector<std::string> brokeOff() {
    return {kDataError, form().GetInfoString(kRowWriteBrokeOff)};
  }
  std::uint16_t inTheDimmer(std::uint16_t address) { return dimmer->dimmer.eepromWord(address); }

  int percent = 31;
};

TEST_F(InterruptedWriteTest, ABrokenOffWriteIsCompletedByOneWriteAfterSwitchingOnAgain) {
  struct Case {
    const char* name;
    std::size_t breakAt;
    Break how;
    // Bytes of the batch on the line: up to the first one without its echo.
    std::size_t sent;
    // The dimmer's nominal voltage word (the 25th word) after the break: its old or its new one.
    std::uint16_t nominalVoltage;
  };
  for (const Case& k : {Case{"DimmerGoneAfter21Words", 21 * kWordRecord, Break::Unplug, 126, 2300},
                        Case{"DimmerSilentFromWord33", 33 * kWordRecord, Break::Silence, 199, 2400},
                        Case{"WrongFirstEcho", 0, Break::Misread, 1, 2300}}) {
    SCOPED_TRACE(k.name);
    platform.messages.clear();
    start();
    connect();
    edit();
    form().comm.uC_send_bt.click();
    const auto sent = breakBatch(7, k.breakAt, k.how);
    EXPECT_EQ(sent.size(), k.sent);
    EXPECT_EQ(TakeOvers(sent, 2), 0);
    EXPECT_EQ(platform.messages, brokeOff());
    EXPECT_EQ(inTheDimmer(0x004C), k.nominalVoltage);
    EXPECT_NE(form().GetInfoString(kRowWriteBrokeOff).find("\"Daten schreiben\""),
              std::string::npos);

    // The read after switching on decodes the half-written dimmer, then the edits over it.
    connect();
    ConfigControls& c = form().config;
    EXPECT_EQ(c.EdGeraeteNr.text(), "04711");
    EXPECT_EQ(c.UdWt1.value(), percent);
    EXPECT_EQ(c.UdUAcNenn.value(), 240);
    EXPECT_EQ(c.RgLeistungsklasse.text(), "500 W");
    EXPECT_EQ(c.UdPDcRed.value(), 550);
    EXPECT_EQ(c.RgLeistungsklasse.color(), colors::kChanged) << "the dimmer still lacks it";
    EXPECT_EQ(inTheDimmer(0x0060), 2);

    dimmer->takeSent();
    form().comm.uC_send_bt.click();
    tickUntil([this] { return form().SioState == 94; });
    tick();
    EXPECT_EQ(TakeOvers(dimmer->takeSent(), 2), 1);
    EXPECT_EQ(inTheDimmer(0x001C), 4711);
    EXPECT_EQ(inTheDimmer(0x0030) & 0xFF, percent);
    EXPECT_EQ(inTheDimmer(0x004C), 2400);
    EXPECT_EQ(inTheDimmer(0x005C), 17096);
    EXPECT_EQ(inTheDimmer(0x0060), 6);
    EXPECT_EQ(inTheDimmer(0x0062), 550);
    EXPECT_EQ(inTheDimmer(0x0100), '6' | '0' << 8);
    EXPECT_EQ(inTheDimmer(0x0106), '0' | '6' << 8);
    EXPECT_EQ(inTheDimmer(0x0110), 'V' | 'R' << 8);
    EXPECT_EQ(c.RgLeistungsklasse.color(), colors::kPanel);
    EXPECT_EQ(c.UdUAcNenn.color(), colors::kWindow);
    EXPECT_EQ(platform.messages, brokeOff()) << "told once";
  }
}

TEST_F(InterruptedWriteTest, AnotherDimmerNeverGetsTheEdits) {
  start();
  connect();
  edit();
  form().comm.uC_send_bt.click();
  breakBatch(7, 21 * kWordRecord, Break::Unplug);
  // Calibrated otherwise: not the dimmer the edits were meant for.
  dimmer->dimmer.writeEepromWord(0x0070, static_cast<std::uint16_t>(inTheDimmer(0x0070) + 1));

  connect();
  const ConfigControls& c = form().config;
  EXPECT_EQ(c.UdUAcNenn.value(), 230);
  EXPECT_EQ(c.RgLeistungsklasse.text(), "3000 W");
  EXPECT_EQ(c.UdUAcNenn.color(), colors::kWindow);
}

TEST_F(InterruptedWriteTest, ForgettingTheConnectionsClosesThePortAndDropsTheEdits) {
  start();
  connect();
  edit();
  form().comm.uC_send_bt.click();
  breakBatch(7, 21 * kWordRecord, Break::Unplug);
  platform.messages.clear();

  form().ForgetConnections();
  EXPECT_EQ(form().Ths, nullptr);
  EXPECT_FALSE(form().link.PortOpen);
  EXPECT_FALSE(form().sio_active);
  EXPECT_TRUE(platform.messages.empty()) << ::testing::PrintToString(platform.messages);

  connect();
  const ConfigControls& c = form().config;
  EXPECT_EQ(c.UdUAcNenn.value(), 230);
  EXPECT_EQ(c.RgLeistungsklasse.text(), "3000 W");
  EXPECT_EQ(c.UdUAcNenn.color(), colors::kWindow);
}

TEST_F(InterruptedWriteTest, EveryWriteBatchStopsAtAWrongFirstEchoBeforeItsTakeOver) {
  struct Case {
    const char* name;
    bool TForm1::*request;
    int sendingState;
    std::uint8_t takeOver;
    bool settings;
  };
  for (const Case& k : {Case{"Settings", &TForm1::EepWriteRequest, 7, 2, true},
                        Case{"Calibration", &TForm1::KalibrierRequest, 19, 2, false},
                        Case{"Clock", &TForm1::TimeWriteRequest, 9, 1, false}}) {
    SCOPED_TRACE(k.name);
    platform.messages.clear();
    start();
    connect();
    form().*k.request = true;
    const auto sent = breakBatch(k.sendingState, 0, Break::Misread);
    EXPECT_EQ(sent.size(), 1U);
    EXPECT_EQ(TakeOvers(sent, k.takeOver), 0);
    EXPECT_EQ(platform.messages, k.settings ? brokeOff() : std::vector<std::string>{kDataError});
  }
}

}  // namespace
}  // namespace q6
