/*
 * Runs the Application's start and close against a fake platform whose folders lie under a
 * temporary directory. It checks the settings file written, the language chooser, the folder
 * paths, the port remembered, the error reported and the saved file's size limit, and it checks
 * the key filter and density scaling on their own. Each start() builds fresh services and a fresh
 * Application over the same files, so calling it twice models two runs of the program, and
 * FormCloseQuery writes the settings in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/files/atomic_file.h"
#include "core/files/file_path.h"
#include "core/files/ini_file.h"
#include "core/shell/application.h"
#include "core/shell/folders.h"
#include "core/shell/key_filter.h"
#include "core/shell/scaling.h"
#include "support/fake_platform.h"

namespace q6 {
namespace {

// `base` followed by the '/'-separated `parts`, with the system's separator.
std::string Under(const std::string& base, std::string parts) {
  // For example, on a system whose separator is a backslash, "a/b" becomes "a\b".
  std::replace(parts.begin(), parts.end(), '/', kDirSeparator.front());
  return base + std::string(kDirSeparator) + parts;
}

class StartupTest : public ::testing::Test {
 protected:
  std::string settingsPath() const {
    return Under(platform.commonAppData, "Tessaro GmbH/quenDARIS 6.1/quendaris6.ini");
  }
  void writeSettings(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(settingsPath()).parent_path());
    std::ofstream(settingsPath(), std::ios::binary) << text;
  }
  std::string defaultLogPath() const {
    return Under(platform.documents, "Tessaro GmbH/quenDARIS 6.1/datalog.txt");
  }
  // One run of the program: start, then close.
  Application& start() {
    services = std::make_unique<PlatformServices>(platform.services());
    app = std::make_unique<Application>(*services);
    app->Start();
    return *app;
  }
  IniFile savedSettings() const { return LoadIniFile(settingsPath()).ini; }
  static std::string BytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  test::FakePlatform platform;
  std::unique_ptr<PlatformServices> services;
  std::unique_ptr<Application> app;
};

// With no settings file, the defaults are written: COM1, German and a log path in the documents
// folder. The chooser stays hidden and no message appears.
TEST_F(StartupTest, FirstStartWritesTheDefaultFileAndRunsInGerman) {
  auto& form = start().form1();
  const auto ini = savedSettings();
  EXPECT_EQ(ini.read("Option", "Com"), "COM1");
  EXPECT_EQ(ini.read("Option", "Language"), "ger");
  EXPECT_EQ(ini.read("Option", "Datalogpath"), defaultLogPath());
  EXPECT_TRUE(form.frame.german1.checked());
  EXPECT_FALSE(app->langForm().visible());
  EXPECT_EQ(form.comm.CbComPort.text(), "COM1");
  EXPECT_TRUE(platform.messages.empty());
}

// The configuration folder is not created at start.
TEST_F(StartupTest, FoldersFollowTheFixedNames) {
  auto& form = start().form1();
  EXPECT_EQ(form.PathMyDocs, platform.documents);
  EXPECT_EQ(form.PathSetup, Under(platform.commonAppData, "Tessaro GmbH/quenDARIS 6.1"));
  EXPECT_EQ(form.PathConfig, Under(platform.documents, "Tessaro GmbH/quenDARIS 6.1"));
  EXPECT_EQ(form.PathDeviceSettings,
            Under(platform.documents, "Tessaro GmbH/quenDARIS 6.1/VRK_Einstellungen/"));
  EXPECT_TRUE(std::filesystem::is_directory(form.PathSetup));
  EXPECT_FALSE(std::filesystem::exists(form.PathConfig)) << "created only by the file dialogs";
}

// FileText turns the non-ASCII path into the text the platform reports, and the settings file must
// appear under exactly that name.
TEST_F(StartupTest, FoldersBeyondAsciiKeepTheirNames) {
  const auto home = platform.dir.path() / u8"J\u00fcrgen \u20ac";
  platform.documents = platform.commonAppData = FileText(home);
  start();
  EXPECT_TRUE(
      std::filesystem::is_regular_file(home / "Tessaro GmbH" / "quenDARIS 6.1" / "quendaris6.ini"));
  EXPECT_TRUE(platform.messages.empty());
}

// A missing Language key reads as "none", which shows the chooser, while the log path takes its
// default.
TEST_F(StartupTest, OnlyComKeyShowsTheChooserAndTheDefaultLogPath) {
  writeSettings("[Option]\r\nCom=COM7\r\n");
  auto& form = start().form1();
  EXPECT_EQ(form.comm.CbComPort.text(), "COM7");
  EXPECT_EQ(form.LanguageCode, "none");
  EXPECT_TRUE(app->langForm().visible());
  EXPECT_EQ(form.PathDatalog, defaultLogPath());
}

// Closing the chooser without a choice keeps "none" saved. On the next run, picking item 1
// switches to English and saves "eng".
TEST_F(StartupTest, NoneShowsTheChooserUntilALanguageIsChosen) {
  writeSettings("[Option]\r\nCom=COM1\r\nLanguage=none\r\n");
  start();
  EXPECT_TRUE(app->langForm().visible());
  app->langForm().setVisible(false);  // closed without a choice
  app->form1().FormCloseQuery();
  EXPECT_EQ(savedSettings().read("Option", "Language"), "none");

  start();
  ASSERT_TRUE(app->langForm().visible());
  app->langForm().ComboBox1.pick(1);
  EXPECT_FALSE(app->langForm().visible());
  EXPECT_TRUE(app->form1().frame.english1.checked());
  EXPECT_EQ(app->form1().caption(), "Tessaro GmbH - quenDARIS - visualisation VRKA 6.1");
  app->form1().FormCloseQuery();
  EXPECT_EQ(savedSettings().read("Option", "Language"), "eng");
}

TEST_F(StartupTest, ChosenPortIsRememberedWithoutCommunication) {
  // Item 3 is COM4. It is saved at close, although no communication was started.
  start().form1().comm.CbComPort.setItemIndex(3);
  app->form1().FormCloseQuery();
  EXPECT_EQ(start().form1().comm.CbComPort.text(), "COM4");
}

// Keys and sections the program does not use are written back unchanged.
TEST_F(StartupTest, SavingKeepsOtherSectionsAndKeys) {
  writeSettings("[Option]\r\nCom=COM2\r\nLanguage=ger\r\nExtra=1\r\n[Mine]\r\nA=b\r\n");
  start().form1().FormCloseQuery();
  const auto ini = savedSettings();
  EXPECT_EQ(ini.read("Option", "Extra"), "1");
  EXPECT_EQ(ini.read("Mine", "A"), "b");
  EXPECT_EQ(ini.read("Option", "Com"), "COM2");
}

TEST_F(StartupTest, SavedPortSelectsItsItem) {
  struct Case {
    const char* saved;
    const char* selected;
  };
  // Only COM1 to COM32 are accepted; anything else selects COM1. The item index is the number
  // minus 1, so COM12 is item 11.
  for (const auto& [saved, selected] :
       {Case{"COM12", "COM12"}, Case{"COM32", "COM32"}, Case{"COMx", "COM1"}, Case{"COM", "COM1"},
        Case{"COM33", "COM1"}, Case{"COM0", "COM1"}}) {
    writeSettings(std::string("[Option]\r\nLanguage=ger\r\nCom=") + saved + "\r\n");
    EXPECT_EQ(start().form1().comm.CbComPort.text(), selected) << saved;
  }
  writeSettings("[Option]\r\nCom=COM12\r\n");
  EXPECT_EQ(start().form1().comm.CbComPort.itemIndex(), 11);
}

// The folder cannot be made either at start or at close, yet only one message is shown.
TEST_F(StartupTest, UnwritableSettingsFolderIsReportedOnceAndTheProgramRuns) {
  // The settings folder's place is taken by a file, so neither the folder nor the file can be
  // made, whoever runs the test.
  std::filesystem::create_directories(platform.commonAppData);
  std::ofstream(platform.commonAppData + "/Tessaro GmbH") << "in the way";
  auto& form = start().form1();
  EXPECT_TRUE(form.frame.german1.checked()) << "runs with the defaults it could not write";
  EXPECT_FALSE(app->langForm().visible());
  form.FormCloseQuery();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].find("Tessaro GmbH"), std::string::npos);
}

TEST_F(StartupTest, FocusStartsOnTheCommunicationSwitch) {
  auto& form = start().form1();
  form.FormShow();
  EXPECT_EQ(form.focused(), "BtComActivate");
}

TEST_F(StartupTest, ClosingStopsThePollTimer) {
  auto& form = start().form1();
  form.frame.SPStimer.setEnabled(true);
  EXPECT_TRUE(form.FormCloseQuery());
  EXPECT_FALSE(form.frame.SPStimer.enabled());
}

// Digits, the comma and backspace (8) pass. Enter (13) moves the focus on, and every other key, a
// non-ASCII letter included, is discarded.
TEST(KeyFilter, OnlyDigitsCommaAndBackspaceReachAnEdit) {
  std::string field;
  for (const char32_t key : {U'1', U'2', U'a', U',', U'5', U'.', U'-', U'A'}) {
    if (FormKeyPress(key) == KeyAction::Pass) field += static_cast<char>(key);
  }
  EXPECT_EQ(field, "12,5");
  EXPECT_EQ(FormKeyPress(8), KeyAction::Pass);
  EXPECT_EQ(FormKeyPress(13), KeyAction::FocusNext);
  EXPECT_EQ(FormKeyPress(U'ü'), KeyAction::Discard);
}

TEST(Scaling, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int value;
    int ppi;
    int expected;
  };
  for (const auto& [value, ppi, expected] :
       {Case{878, 120, 1098}, Case{587, 120, 734}, Case{878, 96, 878}, Case{587, 144, 880},
        Case{1, 144, 2}, Case{3, 144, 4}, Case{5, 144, 8}, Case{878, 72, 658}}) {
    EXPECT_EQ(ScaleToDensity(value, ppi), expected) << value << " at " << ppi;
  }
}

// At 120 ppi the 878 × 587 window becomes 1098 × 734, and the diagnostics are written to the memo
// in this order.
TEST_F(StartupTest, ScalingWritesItsDiagnosticsAndResizesTheWindow) {
  platform.ppi = 120;
  platform.sizes["Panel1"] = {878, 60};
  auto& form = start().form1();
  EXPECT_EQ(form.width(), 1098);
  EXPECT_EQ(form.height(), 734);
  EXPECT_EQ(form.frame.MemoTest.lines(),
            (std::vector<std::string>{"PixelperInch: 120", "FormWidth: 878", "FormHeigth: 587",
                                      "WorkHeigth: 1040", "WorkWidth: 1920",
                                      "ScreenPixelPerInch: 120", "Panel1 Size: 60 x 878",
                                      "FormWidthScale: 1098", "FormHeigthScale: 734"}));
}

// Two byte order marks before the first section still leave its keys readable, and the file saved
// at close reads back the same.
TEST_F(StartupTest, ASecondByteOrderMarkHidesNoSettings) {
  writeSettings("\xEF\xBB\xBF\xEF\xBB\xBF[Option]\r\nCom=COM5\r\nLanguage=eng\r\n");
  EXPECT_EQ(start().form1().comm.CbComPort.text(), "COM5");
  app->form1().FormCloseQuery();
  EXPECT_EQ(start().form1().comm.CbComPort.text(), "COM5");
  EXPECT_TRUE(app->form1().frame.english1.checked());
}

// Each file fits the limit, but the close would push it over kMaxIniFileBytes. The umlauts alone
// grow from kMaxIniFileBytes / 2 bytes to kMaxIniFileBytes, and the second file already fills the
// limit before the Language key is added. The save is refused, the file stays byte for byte, one
// message is shown, and the next run still selects COM2.
TEST_F(StartupTest, AFileTheCloseWouldMakeTooLargeIsKeptAndTheSaveReported) {
  const std::string head = "[Option]\r\nCom=COM2\r\n";
  struct Case {
    const char* what;
    std::string file;
  };
  for (const auto& [what, file] : {
           // Windows-1252 letters take two bytes each in the UTF-8 the program saves.
           Case{"umlauts", head + "Language=ger\r\n;" + std::string(kMaxIniFileBytes / 2, '\xE4')},
           // The language the close adds.
           Case{"a key added", head + ";" + std::string(kMaxIniFileBytes - head.size() - 1, 'x')},
       }) {
    SCOPED_TRACE(what);
    ASSERT_LE(file.size(), kMaxIniFileBytes);
    writeSettings(file);
    platform.messages.clear();
    TForm1& form = start().form1();
    EXPECT_EQ(form.comm.CbComPort.text(), "COM2");
    form.comm.CbComPort.pick(3);
    form.FormCloseQuery();
    EXPECT_TRUE(LoadIniFile(settingsPath()).error.empty()) << "the next start reads the file";
    EXPECT_TRUE(BytesOf(settingsPath()) == file);
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_NE(platform.messages[0].find("gespeichert"), std::string::npos);
    EXPECT_NE(platform.messages[0].find("zu groß"), std::string::npos);
    EXPECT_EQ(start().form1().comm.CbComPort.text(), "COM2");
  }
}

}  // namespace
}  // namespace q6
