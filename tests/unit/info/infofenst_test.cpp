/*
 * Tests the information window reached from the about menu. Before any read it shows an empty
 * hardware id and device number 00000. When it is shown, it takes the device number and hardware
 * id stored in the main form at that moment, with the number padded to five digits. The fixture
 * starts a full Application on a fake platform, while a bare TInfofenst shows its design captions.
 * The last test checks the lines the test button appends to the memo.
 */
#include <gtest/gtest.h>

#include "core/shell/application.h"
#include "support/fake_platform.h"

namespace q6 {
namespace {

class InfoWindowTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so services exists before app and form refers into
  // app. Start runs before every test.
  InfoWindowTest() : services(platform.services()), app(services), form(app.form1()) {
    app.Start();
  }
  test::FakePlatform platform;
  PlatformServices services;
  Application app;
  TForm1& form;
};

TEST_F(InfoWindowTest, BeforeAnyReadShowsThisProgramAndNoDevice) {
  form.frame.about1.click();
  EXPECT_EQ(platform.modalWindows, std::vector<std::string>{"Infofenst"});
  const auto& info = app.infofenst();
  EXPECT_EQ(info.LbSoftwareVName.caption(), "quenDARIS 6.1");
  EXPECT_EQ(info.LbSoftwareVDate.caption(), "20.07.2015");
  EXPECT_EQ(info.LbHardwarekennung.caption(), "");
  EXPECT_EQ(info.LbGeraetenr.caption(), "00000");
}

TEST_F(InfoWindowTest, ValuesAreTakenAtTheMomentOfShowing) {
  struct Case {
    std::uint16_t number;
    const char* shown;
  };
  // 65535 is the largest uint16 and fills all five digits, while smaller numbers get leading
  // zeros.
  for (const auto& [number, shown] : {Case{42, "00042"}, Case{65535, "65535"}, Case{7, "00007"}}) {
    form.Info.GeraeteNr = number;
    form.Info.HardwareKennung = "VRKA 6.1";
    // Before the click the window still shows the old number, so setting the form's field alone
    // does not reach the caption.
    EXPECT_NE(app.infofenst().LbGeraetenr.caption(), shown);
    form.about1Click();
    EXPECT_EQ(app.infofenst().LbGeraetenr.caption(), shown);
    EXPECT_EQ(app.infofenst().LbHardwarekennung.caption(), "VRKA 6.1");
  }
}

TEST_F(InfoWindowTest, GermanLabelsAfterALanguageIsApplied) {
  const auto& info = app.infofenst();
  EXPECT_EQ(info.Label7.caption(), "SW-Version:");
  EXPECT_EQ(info.Label11.caption(), "HW-Version:");
  EXPECT_EQ(info.LbInfoGeraetenr.caption(), "Gerätenummer: ");
  EXPECT_EQ(info.Label2.caption(), "Tessaro GmbH");
}

TEST(InfoWindowDesign, TheWholeContactBlockShowsBeforeAnyLanguage) {
  // A window built without an Application still holds every contact caption from its design.
  const TInfofenst info;
  struct Case {
    const Label& label;
    const char* text;
  };
  for (const auto& [label, text] :
       {Case{info.Label2, "Tessaro GmbH"}, Case{info.Label1, "Lindenweg 14"},
        Case{info.Label3, "72770 Reutlingen"}, Case{info.Label4, "Tel:"},
        Case{info.Label8, "+49 7121 93 41 0"}, Case{info.Label5, "Fax:"},
        Case{info.Label9, "+49 7121 93 41 99"}, Case{info.Label6, "www.tessaro-gmbh.de"}})
    EXPECT_EQ(label.caption(), text) << label.name();
}

TEST_F(InfoWindowTest, TestButtonAppendsSixLinesEachPress) {
  // Only the PageControl1 size is set here. The work area and form figures in the expected lines
  // are not set by this test.
  platform.sizes["PageControl1"] = {860, 420};
  form.frame.MemoTest.clear();
  form.frame.Button1.click();
  form.frame.Button1.click();
  const auto& lines = form.frame.MemoTest.lines();
  // Two presses after clear give twelve lines, and only the six from the first press are compared.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"Breite PageControl1: 860", "Hoehe PageControl1: 420",
                                      "Breite Work: 1920", "Höhe Work: 1040", "Breite Form: 878",
                                      "Höhe Form: 587"}));
}

}  // namespace
}  // namespace q6
