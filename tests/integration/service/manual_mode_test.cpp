// The state commands and the manual mode, through the RAM write list, the poll state machine and
// the simulated dimmer.

#include <gtest/gtest.h>

#include <vector>

#include "core/device/memory_image.h"
#include "service_fixture.h"

namespace q6 {
namespace {

using Pairs = std::vector<std::pair<std::uint16_t, std::uint16_t>>;

class ManualModeTest : public test::ServiceTest {
 protected:
  // Only the first `RamSendDataLength` entries count, as (address, value) pairs in queue order.
  Pairs queued() {
    Pairs pairs;
    for (int i = 0; i < form().RamSendDataLength; ++i) {
      const auto& entry = form().RamSendData[static_cast<std::size_t>(i)];
      pairs.emplace_back(entry.address, entry.value);
    }
    return pairs;
  }
  // Writes the program's copy of the dimmer RAM at that address, not the simulated dimmer. This
  // lets a test set what the buttons read without a poll.
  void setRam(std::uint16_t address, std::uint16_t value) {
    form().RamRData[static_cast<std::size_t>(RamIndex(address))].Value = value;
  }
  // Runs until a RAM block shows the dimmer in `regime`, or (`left`) in any other state.
  void awaitRegime(std::uint16_t regime, bool left = false) {
    // `!= left` inverts the match when leaving. Requiring SioState 1 as well waits until the
    // machine is back at that state after the block arrives.
    tickUntil([&] { return (form().CurrentRegime == regime) != left && form().SioState == 1; });
  }
};

// No connect here, so each button must show the same message and queue nothing.
TEST_F(ManualModeTest, WithoutCommunicationEveryCommandIsRefused) {
  for (Button* button :
       {&form().modes.BtNormalMode, &form().modes.BtResetZustand, &form().modes.BtKalibrierzustand,
        &form().modes.BtManuellMode, &form().modes.BtManuellSend}) {
    platform.messages.clear();
    button->click();
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Bitte erst Kommunikation starten!"})
        << button->name();
    EXPECT_FALSE(form().RamWriteRequest) << button->name();
    EXPECT_EQ(form().RamSendDataLength, 0) << button->name();
  }
}

TEST_F(ManualModeTest, StateButtonsQueueTheirRequest) {
  connect();
  struct Case {
    Button& button;
    int mark;
    Pairs pairs;
  };
  auto& m = form().modes;
  for (const auto& [button, mark, pairs] : {
           // The button's tag picks the direction. Calibration with tag 0 requests 91 and with tag
           // 1 returns to 2, and manual mode with tag 1 also returns to 2.
           Case{m.BtNormalMode, 0, {{0x008E, 2}}},
           Case{m.BtResetZustand, 0, {{0x008E, 94}}},
           Case{m.BtKalibrierzustand, 0, {{0x008E, 91}}},
           Case{m.BtKalibrierzustand, 1, {{0x008E, 2}}},
           Case{m.BtManuellMode, 1, {{0x008E, 2}}},
       }) {
    button.setTag(mark);
    button.click();
    EXPECT_EQ(queued(), pairs) << button.name() << " " << mark;
    EXPECT_TRUE(form().RamWriteRequest);
    EXPECT_TRUE(button.enabled());
    // Clears the queue and request by hand, so each case's `queued()` shows only its own pair.
    form().RamSendDataLength = 0;
    form().RamWriteRequest = false;
  }
}

TEST_F(ManualModeTest, ManualModeLoadsTheDimmersValuesAndSendsTheChosenOnes) {
  connect();
  auto& m = form().modes;
  setRam(0x0090, 2305);
  setRam(0x0092, 60);
  setRam(0x0094, 300);
  setRam(0x0096, 7);
  m.BtManuellMode.click();
  // 2305 is divided by ten to give 230, with the remainder dropped. 300 for the voltage time comes
  // back as 200.
  EXPECT_EQ(m.UdUacManuell.value(), 230);
  EXPECT_EQ(m.UdFreqManuell.value(), 60);
  EXPECT_EQ(m.UdTimeUacManuell.value(), 200);
  EXPECT_EQ(m.UdTimeFreqManuell.value(), 7);
  EXPECT_EQ(queued(), (Pairs{{0x006C, 16}, {0x008E, 40}}));
  awaitRegime(40);
  EXPECT_EQ(m.BtManuellMode.tag(), 1);
  EXPECT_TRUE(m.BtManuellSend.enabled());

  m.UdUacManuell.setValue(231);
  m.UdFreqManuell.setValue(60);
  m.UdTimeUacManuell.setValue(20);
  m.UdTimeFreqManuell.setValue(5);
  m.BtManuellSend.click();
  // 231 is sent as 2310, a tenfold factor. The 0x006C write of 16 follows the four values, as it
  // does when entering manual mode.
  EXPECT_EQ(queued(),
            (Pairs{{0x0090, 2310}, {0x0092, 60}, {0x0094, 20}, {0x0096, 5}, {0x006C, 16}}));
  EXPECT_FALSE(m.BtManuellSend.enabled());
  // The send button stays disabled with tag 1 until the queued write is done, then comes back
  // enabled with tag 0.
  EXPECT_EQ(m.BtManuellSend.tag(), 1);
  settle();
  EXPECT_TRUE(m.BtManuellSend.enabled());
  EXPECT_EQ(m.BtManuellSend.tag(), 0);
  EXPECT_EQ(dimmer->dimmer.ramWord(0x0090), 2310);
  EXPECT_EQ(dimmer->dimmer.ramWord(0x0096), 5);
  EXPECT_EQ(form().CurrentRegime, 40);

  // The tag is now 1, so this click leaves manual mode and the send button is disabled again.
  m.BtManuellMode.click();
  awaitRegime(40, true);
  EXPECT_FALSE(m.BtManuellSend.enabled());
  EXPECT_EQ(m.BtManuellMode.caption(), "Manueller Modus");
}

// Leaving manual mode shows the dimmer's voltage and frequency words as plain numbers, also
// those the up-downs cannot reach.
TEST_F(ManualModeTest, EndingManualModeShowsTheDimmersWordsAsTheyAre) {
  connect();
  auto& m = form().modes;
  struct Case {
    std::uint16_t uac;
    std::uint16_t freq;
    const char* uacShown;
    const char* freqShown;
  };
  // 5000 shows as "500" although the up-down cannot reach it, so the text is set directly from the
  // word divided by ten.
  for (const auto& [uac, freq, uacShown, freqShown] :
       {Case{500, 45, "50", "45"}, Case{5000, 120, "500", "120"}, Case{2305, 60, "230", "60"}}) {
    setRam(0x0090, uac);
    setRam(0x0092, freq);
    m.BtManuellMode.setTag(1);
    m.BtManuellMode.click();
    EXPECT_EQ(m.UdUacManuell.text(), uacShown) << uac;
    EXPECT_EQ(m.UdFreqManuell.text(), freqShown) << freq;
    EXPECT_EQ(queued(), (Pairs{{0x008E, 2}}));
  }
}

TEST_F(ManualModeTest, SendingOutsideManualModeIsRefused) {
  connect();
  // The send is refused because the regime is not 40, not because the connection is missing.
  ASSERT_NE(form().CurrentRegime, 40);
  form().modes.BtManuellSend.click();
  EXPECT_EQ(platform.messages, std::vector<std::string>{"Bitte erst Zustand Manuell aktivieren"});
  EXPECT_FALSE(form().RamWriteRequest);
}

TEST_F(ManualModeTest, ResetAndCalibrationStateReachTheDimmer) {
  connect();
  auto& m = form().modes;
  m.BtKalibrierzustand.click();
  awaitRegime(91);
  EXPECT_EQ(m.BtKalibrierzustand.tag(), 1);
  EXPECT_EQ(m.BtKalibrierzustand.caption(), "Ende Kalibrierung");
  // Calibration mode enables the calibration-write button, and the same button's second click
  // leaves the mode.
  EXPECT_TRUE(m.BtWrKalUac.enabled());
  m.BtKalibrierzustand.click();
  awaitRegime(91, true);
  EXPECT_EQ(m.BtKalibrierzustand.tag(), 0);

  m.BtResetZustand.click();
  settle();
  EXPECT_TRUE(m.BtResetZustand.enabled());
  EXPECT_EQ(form().CurrentRegime, 94);
}

}  // namespace
}  // namespace q6
