// The live view and the compatibility check against the simulated dimmer, through the poll
// state machine and the serial worker; the test thread plays the user-interface thread.

#include <gtest/gtest.h>

#include "core/device/live_format.h"
#include "support/in_process_program.h"

namespace q6 {
namespace {

using sim::Fault;

// Each test restarts the program with a chosen simulated fault before switching on.
class LiveViewTest : public test::InProcessProgramTest {
 protected:
  void switchOn(Fault fault) {
    start(fault);
    InProcessProgramTest::switchOn();
  }
  // Ticks until the first RAM block has been shown, or until the machine rests offline.
  void runUntilLiveOrOffline() {
    // previous is captured by reference and updated on every tick, so a step from state 4 straight
    // to 1 is caught between two ticks. A stopped poll timer also ends the wait, which lets a
    // refused dimmer finish it too.
    int previous = form().SioState;
    tickUntil([&] {
      const bool blockAnswered = previous == 4 && form().SioState == 1;
      previous = form().SioState;
      return blockAnswered || !form().frame.SPStimer.enabled();
    });
  }
};

TEST_F(LiveViewTest, AHealthyDimmerIsShownLive) {
  switchOn(Fault::None);
  runUntilLiveOrOffline();
  const TForm1& f = form();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(f.Info.HardwareName, "VRKA3000");
  EXPECT_EQ(f.frame.SbInfo.panelText(0).rfind("Version: ", 0), 0U);
  EXPECT_NE(f.frame.SbZustand.panelText(0), "OFFLINE");
  // The voltage field shows RAM word 0x0032 through TenthsWhole, while the table cell shows the
  // raw word.
  EXPECT_EQ(f.measure.EdUac.text(), TenthsWhole(RamWord(f.RamRData, 0x0032)));
  EXPECT_EQ(f.tables.StgRamData.cell(3, 2), std::to_string(RamWord(f.RamRData, 0x0032)));
  // The clock caption must differ from this text, so it has been filled from the dimmer.
  EXPECT_NE(f.live.uC_Zeit.caption(), "01.01.2000          00:00");
}

TEST_F(LiveViewTest, AnIncompatibleDimmerIsRefusedAndLeftOffline) {
  struct Case {
    Fault fault;
    const char* message;
    const char* error;
  };
  // WrongId raises only a message and WrongProtocol only an error; an empty vector stands for
  // none. Both lists are cleared before each case because they persist across restarts.
  for (const auto& [fault, message, error] : {
           Case{Fault::WrongId, "Diese Software unterstützt nur quendaris-Produkte der Version 6.x",
                nullptr},
           Case{Fault::WrongProtocol, nullptr,
                "Softwareversion Visualisierung <> Softwareversion Controller !\r\n"
                "(3.1.1.0 > 4.2.1.0)\r\nBitte Oberfläche updaten!"},
       }) {
    platform.messages.clear();
    platform.errors.clear();
    switchOn(fault);
    runUntilLiveOrOffline();
    const TForm1& f = form();
    EXPECT_EQ(platform.messages,
              message ? std::vector<std::string>{message} : std::vector<std::string>{});
    EXPECT_EQ(platform.errors,
              error ? std::vector<std::string>{error} : std::vector<std::string>{});
    // The refusal stops polling, leaves the EEPROM unsynchronised and sets the COM button back to
    // activation.
    EXPECT_FALSE(f.frame.SPStimer.enabled());
    EXPECT_FALSE(f.EepSynchron);
    EXPECT_EQ(f.frame.SbZustand.panelText(0), "OFFLINE");
    EXPECT_EQ(f.comm.BtComActivate.caption(), "COM aktivieren");
    EXPECT_EQ(f.measure.EdUac.text(), "") << "no RAM block was read";
  }
}

// The refusal's single button speaks the program's language, not the toolkit's.
TEST_F(LiveViewTest, TheProtocolRefusalsButtonFollowsTheProgramsLanguage) {
  struct Case {
    void (TForm1::*select)();
    const char* caption;
  };
  for (const Case& c :
       {Case{&TForm1::german1Click, "Abbrechen"}, Case{&TForm1::english1Click, "cancel"},
        Case{&TForm1::Schwe1Click, "Avbryt"}, Case{&TForm1::Franzsich1Click, "annuler"},
        Case{&TForm1::tuerk1Click, "İptal"}}) {
    SCOPED_TRACE(c.caption);
    platform.errorButtons.clear();
    switchOn(Fault::WrongProtocol);
    (form().*c.select)();
    runUntilLiveOrOffline();
    EXPECT_EQ(platform.errorButtons, std::vector<std::string>{c.caption});
  }
}

}  // namespace
}  // namespace q6
