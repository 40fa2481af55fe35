/*
 * Tests loading and saving a dimming profile, an INI file whose Options section holds the times
 * and spin values of the profile tab. The shared fixture supplies the form, a fake platform with
 * scripted dialog answers and messages, and helpers that write files and read their bytes.
 * moveAwayFromDefaults puts every field off the file defaults, so a load that resets a field
 * becomes visible. fields gathers all values in one fixed order for comparison. Loads go either
 * straight through LoadDimmProfile or through the menu click, which asks the platform for a name
 * and reports failures as messages.
 */
#include <gtest/gtest.h>

#include "settings_file_fixture.h"

namespace q6 {
namespace {

class ProfileFileTest : public test::SettingsFileTest {
 protected:
  // Every field of the tab away from the file defaults, so a default shows as a change.
  void moveAwayFromDefaults() {
    // 12:34 and the spin values 50, 5 and 100 differ from every default listed in the expected
    // vector of the next test.
    for (TimeField* time : c.times()) time->setSeconds(Time(12, 34));
    for (SpinField* spin : {&c.UdWt1, &c.UdWt2, &c.UdWt3, &c.UdWe1, &c.UdWe2, &c.UdWe3})
      spin->setValue(50);
    c.UdEinbrennzeit.setValue(5);
    c.UdTimePRedUp.setValue(100);
    c.UdTimePRedDown.setValue(100);
  }
  // The times from c.times() come first, then the nine spins in this order. The expected vectors
  // below rely on that order.
  std::vector<int> fields() const {
    std::vector<int> values;
    for (TimeField* time : c.times()) values.push_back(time->seconds());
    for (const SpinField* spin : {&c.UdWt1, &c.UdWt2, &c.UdWt3, &c.UdWe1, &c.UdWe2, &c.UdWe3,
                                  &c.UdEinbrennzeit, &c.UdTimePRedUp, &c.UdTimePRedDown})
      values.push_back(spin->value());
    return values;
  }
};

TEST_F(ProfileFileTest, MissingKeysTakeTheDefaultsOfTheFileNotOfTheFields) {
  moveAwayFromDefaults();
  const auto name = file("only.ini", "[Options]\nwt_p_red2:=40\n");
  // Only wt_p_red2 is given, and in lower case. Key lookup therefore ignores case, and every other
  // field returns to the file default, not to the value moveAwayFromDefaults left.
  ASSERT_TRUE(form.LoadDimmProfile(name));
  // The Friday/Saturday times default like the Sunday-to-Thursday ones.
  const std::vector<int> expected = {Time(20, 0), Time(22, 0), Time(5, 0), Time(6, 0), Time(20, 0),
                                     Time(22, 0), Time(5, 0),  Time(6, 0), 30,         40,
                                     30,          30,          67,         30,         10,
                                     600,         600};
  EXPECT_EQ(fields(), expected);
  // A successful load names the file in the status panel.
  EXPECT_EQ(filePanel(), "File: " + name);
}

TEST_F(ProfileFileTest, AMissingFileLoadsEveryDefault) {
  moveAwayFromDefaults();
  // A file that does not exist counts as an empty profile. The load succeeds, sets every default
  // and still names the file.
  ASSERT_TRUE(form.LoadDimmProfile(path("none.ini")));
  EXPECT_EQ(c.UdWt2.value(), 67);
  EXPECT_EQ(c.DateTimePicker_Sa_End.seconds(), Time(6, 0));
  EXPECT_EQ(filePanel(), "File: " + path("none.ini"));
}

TEST_F(ProfileFileTest, ValuesPassThroughTheirFieldsLimits) {
  struct Case {
    const char* line;
    const SpinField& field;
    int level;
    int expected;
  };
  for (const auto& [line, field, level, expected] : {
           // A value above the field's maximum is cut to it, so 80 gives 67 and 20 gives 15. A
           // value below the minimum is raised, and that minimum depends on the password level: 3
           // becomes 25 at level 0 but 5 at level 2. A word that is not a number leaves the file
           // default of 10.
           Case{"WT_P_Red1:=80", c.UdWt1, 0, 67},
           Case{"TimePRedUp:=3", c.UdTimePRedUp, 0, 25},
           Case{"TimePRedUp:=3", c.UdTimePRedUp, 2, 5},
           Case{"Einbrennzeit:=20", c.UdEinbrennzeit, 0, 15},
           Case{"Einbrennzeit:=zwanzig", c.UdEinbrennzeit, 0, 10},
       }) {
    // The level is applied before each load because the limits follow it.
    form.ApplyPasswordLevel(level);
    ASSERT_TRUE(form.LoadDimmProfile(file("p.ini", std::string("[Options]\n") + line + "\n")));
    EXPECT_EQ(field.value(), expected) << line << " at level " << level;
  }
}

TEST_F(ProfileFileTest, TimesNeedHourAndMinuteAndKeepSecondsOutOfTheWord) {
  completeRead({});
  ASSERT_TRUE(
      form.LoadDimmProfile(file("p.ini", "[Options]\nWT_Time1:=20:00\nWT_Time2:=20:00:30\n")));
  EXPECT_EQ(c.DateTimePicker_Mo1.seconds(), Time(20, 0));
  EXPECT_EQ(c.DateTimePicker_Mo2.seconds(), Time(20, 0) + 30);
  // The field keeps its 30 seconds, but the word checked here carries only hour and minute.
  EXPECT_EQ(written(0x0022), 0x1400);
}

TEST_F(ProfileFileTest, ABadTimeStopsTheLoadAtItsKey) {
  moveAwayFromDefaults();
  form.frame.SbInfo.setPanelText(1, "File: before");
  // openAnswers scripts the name that the open dialog hands to the menu click.
  platform.openAnswers = {
      file("bad.ini", "[Options]\nWT_Time1:=21:00\nWT_Time2:=abc\nWT_P_Red1:=10\n")};
  form.frame.MpDimmProfilLaden.click();

  // Keys apply in file order, and the load stops at the bad time. WT_Time1 is already set. Mo3 and
  // the WT_P_Red1 value after it keep the values from moveAwayFromDefaults, and the panel still
  // shows the earlier file.
  EXPECT_EQ(c.DateTimePicker_Mo1.seconds(), Time(21, 0));
  EXPECT_EQ(c.DateTimePicker_Mo3.seconds(), Time(12, 34));
  EXPECT_EQ(c.UdWt1.value(), 50);
  EXPECT_EQ(filePanel(), "File: before");
  // Exactly one message is shown, and it quotes the bad value and names its key.
  ASSERT_EQ(platform.messages.size(), 1U);
  EXPECT_NE(platform.messages[0].find("'abc'"), std::string::npos);
  EXPECT_NE(platform.messages[0].find("WT_Time2:"), std::string::npos);
}

TEST_F(ProfileFileTest, TheFinalValidationMarksAnOutOfOrderPairOnItsLaterTime) {
  completeRead({{0x0020, 0x1400}, {0x0022, 0x1600}, {0x0024, 0x0500}, {0x0026, 0x0600}});
  platform.openAnswers = {file("order.ini", "[Options]\nWT_Time1:=23:00\nWT_Time2:=22:00\n")};
  form.frame.MpDimmProfilLaden.click();
  // After the load, 23:00 followed by 22:00 is out of order. Only the later time of the pair is
  // marked invalid.
  EXPECT_EQ(c.DateTimePicker_Mo2.color(), colors::kInvalid);
  EXPECT_NE(c.DateTimePicker_Mo1.color(), colors::kInvalid);
}

TEST_F(ProfileFileTest, SavesTheShownValuesAndLoadsThemBack) {
  moveAwayFromDefaults();
  // Seconds on a time must survive the save and the load back.
  c.DateTimePicker_Sa3.setSeconds(Time(7, 15) + 45);
  const std::vector<int> saved = fields();
  // The save answer has no extension, and the file appears as Nacht.ini.
  platform.saveAnswers = {path("Nacht")};
  form.frame.MpDimmProfilSpeichern.click();
  const std::string text = bytesOf(path("Nacht.ini"));
  // Saved lines use := and CRLF, and times are written with seconds.
  EXPECT_NE(text.find("WT_Time1:=12:34:00\r\n"), std::string::npos);
  EXPECT_NE(text.find("TimePRedUp:=100\r\n"), std::string::npos);

  // Loading an empty profile resets every field first, so the final equality can only come from
  // the saved file.
  form.LoadDimmProfile(file("other.ini", "[Options]\n"));
  ASSERT_NE(fields(), saved);
  ASSERT_TRUE(form.LoadDimmProfile(path("Nacht.ini")));
  EXPECT_EQ(fields(), saved);
}

TEST_F(ProfileFileTest, TheDateOfSavingLeavesOutAMidnightTime) {
  for (const auto& [moment, expected] : {
           // Datum takes the clock's moment. Exactly midnight writes the date alone, and one
           // second later adds the time.
           std::pair{LocalDateTime{2025, 3, 9, 0, 0, 0}, "Datum:=09.03.2025\r\n"},
           std::pair{LocalDateTime{2025, 3, 9, 0, 0, 1}, "Datum:=09.03.2025 00:00:01\r\n"},
       }) {
    platform.clockNow = moment;
    form.SaveDimmProfile(path("d.ini"));
    EXPECT_NE(bytesOf(path("d.ini")).find(expected), std::string::npos) << expected;
  }
}

TEST_F(ProfileFileTest, SavingIntoAProductDataFileKeepsItsSettings) {
  const auto name = file("typ.prd",
                         "[Options]\nDatum:=01.01.2020\nextra=1\nwt_time1:=01:00:00\n"
                         "[Settings]\nNennspannung:=220\n");
  // Saving into an existing product data file rewrites only the profile keys. Other keys and
  // sections stay, and every line gets CRLF.
  form.SaveDimmProfile(name);
  const std::string text = bytesOf(name);
  // The value is replaced where it stands; the key keeps the file's spelling.
  EXPECT_EQ(text.find("WT_Time1"), std::string::npos);
  // The new 20:00:00 stands where 01:00:00 stood, after extra=1 and before the Settings section.
  EXPECT_LT(text.find("extra=1\r\nwt_time1:=20:00:00\r\n"), text.find("[Settings]"));
  EXPECT_NE(text.find("[Settings]\r\nNennspannung:=220\r\n"), std::string::npos);
}

}  // namespace
}  // namespace q6
