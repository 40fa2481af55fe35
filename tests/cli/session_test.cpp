// The tool's commands in process against the simulated dimmer: what each reports, how each ends,
// and that it does what the window does.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/exit_code.h"
#include "in_process_cli.h"
#include "window_reference.h"

namespace q6 {
namespace {

using cli::ExitCode;

// Reads in binary mode; a missing file gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Passwords for access levels 1 and 2, the levels the refusal messages below name.
constexpr const char* kLevel1 = "pqtzrw5";
constexpr const char* kLevel2 = "Ulmen7361";

class SessionTest : public test::InProcessCliTest {};

TEST_F(SessionTest, IdentifyReportsWhatTheWindowShowsOfTheDimmer) {
  // The JSON form also carries the messages the window showed, none here.
  ASSERT_EQ(run({"identify", "--json"}), ExitCode::Done);
  EXPECT_EQ(out.str(),
            "{\"command\":\"identify\",\"ok\":true,\"outcome\":\"done\","
            "\"product\":\"6010300024A-P\",\"model\":\"VRKA3000\",\"device_number\":\"00001\","
            "\"hardware_version\":24,\"protocol_version\":\"3.1.1.0\","
            "\"product_date\":\"20.07.2015\",\"messages\":[]}\n");
  EXPECT_FALSE(window().link.PortOpen) << "the connection is closed at the end";

  // The text form writes one "key: value" line per field, with spaces for underscores.
  ASSERT_EQ(run({"identify"}), ExitCode::Done);
  EXPECT_EQ(out.str(),
            "product: 6010300024A-P\nmodel: VRKA3000\ndevice number: 00001\n"
            "hardware version: 24\nprotocol version: 3.1.1.0\nproduct date: 20.07.2015\n");
}

TEST_F(SessionTest, ADimmerTheWindowRefusesOrCannotReachEndsWithItsMessage) {
  struct Case {
    sim::Fault fault;
    ExitCode code;
    const char* message;
  };
  // Each fault gets a fresh dimmer. The first message must be the window's own text, and the JSON
  // must report failure with the outcome named after the exit code. The old-hardware text stays
  // German even with "--lang eng".
  for (const Case& c :
       {Case{sim::Fault::WrongId, ExitCode::Refused,
             "This program support only quendaris-products with Version 6.x"},
        Case{sim::Fault::WrongProtocol, ExitCode::Refused,
             "software version visualisation <> software version controller !\n(3.1.1.0 > "
             "4.2.1.0)\nplease update pc software!"},
        Case{sim::Fault::OldHardware, ExitCode::Refused,
             "Diese Hardware wird von der Oberfläche nicht unterstützt!\nBitte benutzen Sie "
             "einer Visualisierung mit Softwarestand > 5.5"},
        Case{sim::Fault::Silent, ExitCode::LinkError, "COM Data-Error!"},
        Case{sim::Fault::Echo, ExitCode::LinkError, "COM Data-Error!"}}) {
    SCOPED_TRACE(std::string(sim::FaultName(c.fault)));
    // This works between runs because platform.makePort looks up `dimmer` each time it makes a
    // port.
    dimmer = std::make_unique<test::SimulatedDimmer>(c.fault);
    EXPECT_EQ(run({"identify", "--lang", "eng", "--json"}), c.code);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().front(), c.message);
    EXPECT_TRUE(Contains(out.str(), "\"ok\":false"));
    EXPECT_TRUE(Contains(out.str(), cli::OutcomeName(c.code)));
  }
}

TEST_F(SessionTest, APortThatDoesNotOpenIsALinkError) {
  // The port never opens, so the run is a link error; a device path is used as the port name
  // unchanged.
  platform.makePort = [] { return std::make_unique<test::MissingPort>(); };
  EXPECT_EQ(run({"identify", "--port", "/dev/ttyUSB7"}), ExitCode::LinkError);
  EXPECT_EQ(window().link.PortName, "/dev/ttyUSB7") << "a device path is taken as the port";
  EXPECT_EQ(messages().back(), "Error: /dev/ttyUSB7");
}

TEST_F(SessionTest, MessagesComeInTheChosenLanguage) {
  struct Case {
    const char* language;
    const char* text;
  };
  // A missing file gives BadInput in every language; only a fragment of each translated text is
  // checked.
  for (const Case& c : {Case{"ger", "Die Datei"}, Case{"eng", "The file"}, Case{"schw", "Filen"},
                        Case{"franz", "Le fichier"}, Case{"tuerk", "dosyası yok"}}) {
    EXPECT_EQ(run({"write-settings", file("missing.ini"), "--lang", c.language}),
              ExitCode::BadInput);
    EXPECT_TRUE(Contains(messages().back(), c.text)) << messages().back();
  }
}

TEST_F(SessionTest, ReadSettingsSavesTheFilesTheWindowSaves) {
  struct Case {
    const char* name;
    const char* menuItem;
  };
  test::WindowReference reference(2);
  // Each kind is read and saved by the tool, then saved by the reference window through the menu
  // item, and the two files must match byte for byte.
  for (const Case& c :
       {Case{"profile.ini", "MpDimmProfilSpeichern"}, Case{"device.cfg", "MpGeraetedatenSpeichern"},
        Case{"product.prd", "Produktdatenspeichern1"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run({"read-settings", file(c.name), "--password", kLevel2}), ExitCode::Done);
    const std::string windows = (reference.platform.dir.path() / c.name).string();
    reference.save(c.menuItem, windows);
    EXPECT_EQ(ReadFile(file(c.name)), ReadFile(windows));
  }
  // The name without extension gets ".ini" from "--kind profile".
  ASSERT_EQ(run({"read-settings", file("plain"), "--kind", "profile"}), ExitCode::Done);
  EXPECT_TRUE(std::filesystem::exists(file("plain.ini"))) << "the window's extension rule";
}

TEST_F(SessionTest, WhatTheWindowOffersOnlyAtAnAccessLevelNeedsItsPassword) {
  struct Case {
    std::vector<std::string> args;
    const char* level;
  };
  WriteFile(file("d.cfg"), "[Settings]\n");
  WriteFile(file("p.prd"), "[Options]\n[Settings]\n");
  // Device files need level 1; product files and clear-errors need level 2, and a level-1 password
  // is not enough there.
  for (const Case& c :
       {Case{{"read-settings", file("x.cfg")}, "1"}, Case{{"write-settings", file("d.cfg")}, "1"},
        Case{{"read-settings", file("x.prd"), "--password", kLevel1}, "2"},
        Case{{"write-settings", file("p.prd")}, "2"},
        Case{{"clear-errors", "--password", kLevel1}, "2"}}) {
    SCOPED_TRACE(c.args[0] + " " + c.level);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--lang", "eng"});
    // Empties what was sent before, so the check after the run sees only this run's bytes.
    dimmer->takeSent();
    EXPECT_EQ(run(args), ExitCode::BadInput);
    EXPECT_EQ(messages().back(), std::string("This needs the access level ") + c.level +
                                     ": give its password with --password.");
    EXPECT_TRUE(dimmer->takeSent().empty()) << "refused before the link is opened";
  }
  // Passwords are compared with case: the lowercase form is rejected.
  EXPECT_EQ(run({"identify", "--password", "ulmen7361", "--lang", "eng"}), ExitCode::BadInput);
  EXPECT_EQ(messages().back(), "The password was not accepted.");
}

TEST_F(SessionTest, WriteSettingsSendsTheWindowsBatchAndVerifiesEveryWord) {
  WriteFile(file("typ.prd"),
            "[Options]\nWT_P_Red1:=40\nTimePRedUp:=5\n[Settings]\nNennspannung:=240\n"
            "Leistungsklasse:=6\nPDcRed:=550\n");
  ASSERT_EQ(run({"write-settings", file("typ.prd"), "--password", kLevel2, "--lang", "eng"}),
            ExitCode::Done);
  const std::vector<std::uint8_t> sent = test::WriteBatchIn(dimmer->takeSent());
  ASSERT_EQ(sent.size(), test::kWriteBatchLength);

  test::WindowReference reference(2);
  EXPECT_EQ(sent, reference.loadAndWrite("Produktdatenladen1", file("typ.prd")));
  // Nennspannung 240 arrives as 2400 at 0x004C, and TimePRedUp 5 as 25 at 0x0052.
  EXPECT_EQ(dimmer->dimmer.eepromWord(0x004C), 2400);
  EXPECT_EQ(dimmer->dimmer.eepromWord(0x0052), 25) << "5 s, as level 2 allows";
  EXPECT_EQ(messages().back(), "The settings were written and all 59 words read back as written.");
  // The report line has the dimmer's old value 2300 before the new 2400.
  EXPECT_TRUE(Contains(out.str(), "0x004C  UAcSollNenn  2300  2400\n")) << out.str();
  EXPECT_TRUE(Contains(out.str(), "verified: yes\n"));
}

TEST_F(SessionTest, ADryRunTellsEachChangingWordAndWritesNothing) {
  WriteFile(file("n.cfg"), "[Settings]\nNennspannung:=240\n");
  // A dry run sends no write batch and leaves 0x004C at 2300, yet lists words the file never
  // named, since its defaults change them too.
  ASSERT_EQ(run({"write-settings", file("n.cfg"), "--dry-run", "--password", kLevel1, "--json"}),
            ExitCode::Done);
  EXPECT_TRUE(test::WriteBatchIn(dimmer->takeSent()).empty());
  EXPECT_EQ(dimmer->dimmer.eepromWord(0x004C), 2300);
  // The file's defaults change other start settings as well; the factor follows the voltage.
  for (const char* change :
       {R"({"address":"0x004C","name":"UAcSollNenn","dimmer":2300,"new":2400})",
        R"({"address":"0x005C","name":"UModeKFaktor","dimmer":16384,"new":17096})",
        R"({"address":"0x0048","name":"Rampendauer 1","dimmer":1,"new":5})"})
    EXPECT_TRUE(Contains(out.str(), change)) << change;
  EXPECT_FALSE(Contains(out.str(), "0x001C")) << "an unchanged word is not listed";
}

TEST_F(SessionTest, AFileTheWindowWouldNotWriteIsRefusedWithTheWindowsReason) {
  // Both out-of-order times are named in the order the file has them.
  WriteFile(file("order.ini"), "[Options]\nWT_Time3:=21:00\nWE_Time2:=19:00\n");
  EXPECT_EQ(run({"write-settings", file("order.ini"), "--lang", "eng"}), ExitCode::BadInput);
  EXPECT_EQ(messages().back(),
            "Not written: the times of the dimming profile are out of order (WT_Time3:, "
            "WE_Time2:), so the window keeps \"data write\" off.");
  EXPECT_TRUE(test::WriteBatchIn(dimmer->takeSent()).empty());

  WriteFile(file("time.ini"), "[Options]\nWT_Time1:=abc\n");
  // Without --lang the message comes in German, after the file's path.
  EXPECT_EQ(run({"write-settings", file("time.ini")}), ExitCode::BadInput);
  EXPECT_EQ(messages().back(), file("time.ini") + ": Ungültige Uhrzeit 'abc' bei \"WT_Time1:\"");
  EXPECT_TRUE(test::WriteBatchIn(dimmer->takeSent()).empty());
}

TEST_F(SessionTest, AWordTheDimmerDidNotKeepFailsTheVerification) {
  // The lost word is read back as 2300 after 2400 was written, so the run ends with VerifyFailed
  // and lists one mismatch.
  dimmer = std::make_unique<test::SimulatedDimmer>(sim::Fault::LostWord);
  WriteFile(file("n.cfg"), "[Settings]\nNennspannung:=240\n");
  EXPECT_EQ(run({"write-settings", file("n.cfg"), "--password", kLevel1, "--lang", "eng"}),
            ExitCode::VerifyFailed);
  EXPECT_EQ(messages().back(),
            "The dimmer does not hold what was written: 1 words read back differently (written "
            "-> read).");
  EXPECT_TRUE(Contains(out.str(), "verified: no\n0x004C  UAcSollNenn  2400  2300\n")) << out.str();
}

TEST_F(SessionTest, ReadErrorsListsTheEntriesAndExportsTheWindowsSheet) {
  // The plain listing puts number, time and faults two spaces apart.
  ASSERT_EQ(run({"read-errors"}), ExitCode::Done);
  EXPECT_EQ(out.str(),
            "1  19.07.2015  06:05  Uz_Fehler, Dauerfehler\n"
            "2  03.05.2015  22:47  Überlastfehler\n"
            "3  14.02.2015  03:12  Übertemperatur KK1\n");
  // With "--lang eng" the fault names are translated, and the comma inside the first entry's
  // faults makes that field quoted.
  ASSERT_EQ(run({"read-errors", "--format", "csv", "--lang", "eng"}), ExitCode::Done);
  EXPECT_EQ(out.str(),
            "nr,time,faults\n"
            "1,19.07.2015  06:05,\"DC-Link overvoltage fault, permanent fault\"\n"
            "2,03.05.2015  22:47,overload fault\n"
            "3,14.02.2015  03:12,overtemp fault KK1\n");
  ASSERT_EQ(run({"read-errors", "--json"}), ExitCode::Done);
  EXPECT_TRUE(Contains(
      out.str(),
      R"("entries":[{"nr":1,"time":"19.07.2015  06:05","faults":"Uz_Fehler, Dauerfehler"})"))
      << out.str();

  ASSERT_EQ(run({"read-errors", "--format", "xls", "--output", file("Fehler")}), ExitCode::Done);
  // The reference window reads its error memory first and is ticked until ErrMemoryReadRequest
  // clears, so its export has the entries.
  test::WindowReference reference;
  reference.form().errmem.err_mem_read_bt.click();
  reference.tickUntil([&reference] { return !reference.form().ErrMemoryReadRequest; });
  const std::string windows = (reference.platform.dir.path() / "Fehler.xls").string();
  reference.save("Fehlerdateispeichern1", windows);
  EXPECT_EQ(ReadFile(file("Fehler.xls")), ReadFile(windows));

  // An existing file is kept unless --overwrite is given; with it a CSV is written even under the
  // ".xls" name.
  EXPECT_EQ(run({"read-errors", "--format", "xls", "--output", file("Fehler.xls")}),
            ExitCode::BadInput)
      << "an existing file is kept";
  EXPECT_EQ(run({"read-errors", "--format", "csv", "--output", file("Fehler.xls"), "--overwrite"}),
            ExitCode::Done);
  EXPECT_TRUE(ReadFile(file("Fehler.xls")).starts_with("nr,time,faults\n"));
}

TEST_F(SessionTest, ClearErrorsEmptiesTheRingAsTheWindowDoes) {
  ASSERT_EQ(run({"clear-errors", "--password", kLevel2}), ExitCode::Done);
  // After clearing, the word at 0x01FE is 0, and a read finds no entries.
  EXPECT_EQ(dimmer->dimmer.eepromWord(0x01FE), 0);
  ASSERT_EQ(run({"read-errors"}), ExitCode::Done);
  EXPECT_EQ(out.str(), "");
}

TEST_F(SessionTest, SetClockSendsThePcClockInStandardTimeAndShowsTheDimmersClock) {
  // With a UTC offset of 120 minutes the PC's 14:30 reaches the dimmer as 13:30, the standard time
  // the test name speaks of.
  platform.clockNow = {2015, 7, 15, 14, 30, 5};
  platform.utcOffsetNow = 120;
  ASSERT_EQ(run({"set-clock", "--json"}), ExitCode::Done);
  EXPECT_TRUE(Contains(out.str(), R"("dimmer_clock":"15.07.2015 13:30")")) << out.str();

  // A PC clock before 2000 is refused with Failed and a German message, the default language.
  platform.clockNow = {1999, 12, 31, 23, 0, 0};
  platform.utcOffsetNow = 60;
  EXPECT_EQ(run({"set-clock"}), ExitCode::Failed);
  EXPECT_TRUE(messages().back().starts_with("Die PC-Uhr steht vor dem Jahr 2000"));
}

TEST_F(SessionTest, WatchWritesTheLiveValuesOfEachPoll) {
  ASSERT_EQ(run({"watch", "--count", "3"}), ExitCode::Done);
  std::istringstream lines(out.str());
  std::string header;
  std::getline(lines, header);
  EXPECT_EQ(header,
            "time,state,dimmer_clock,uac_v,uac_set_v,freq_hz,freq_set_hz,uz_v,idc_a,pdc_w,"
            "temp1_c,temp2_c,saving_set_pct,saving_pct,hours_total,hours_dimmed,lamp_green,"
            "lamp_yellow,lamp_red");
  // With --count 3 there are three data lines, each starting with the fake platform's fixed time.
  int polls = 0;
  for (std::string line; std::getline(lines, line); ++polls)
    EXPECT_TRUE(line.starts_with("2025-01-01 12:00:00,")) << line;
  EXPECT_EQ(polls, 3);

  ASSERT_EQ(run({"watch", "--count", "1", "--json"}), ExitCode::Done);
  const std::string json = out.str();
  EXPECT_TRUE(json.starts_with(R"({"time":"2025-01-01 12:00:00","state":")")) << json;
  // Numbers keep a decimal point, as the locale gives them.
  EXPECT_TRUE(Contains(json, R"(,"uz_v":325,"idc_a":0.0,)")) << "numbers with a decimal point";
  EXPECT_TRUE(Contains(json, R"(,"hours_total":12345.00,)")) << json;
  // In JSON each poll is one line with no header, so one poll gives one newline.
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 1) << "no summary after the lines";
}

TEST_F(SessionTest, AStopSignalEndsWatchingAndBreaksOffEverythingElse) {
  int polls = 0;
  whileRunning = [&] {
    // The counter makes the interrupt happen only once, after the second stored RAM reply;
    // watching then ends with Done and the port closed.
    if (window().RamRepliesStored >= 2 && polls++ == 0) session->interrupt();
  };
  EXPECT_EQ(run({"watch"}), ExitCode::Done);
  EXPECT_FALSE(window().link.PortOpen);

  whileRunning = [&] {
    // Interrupting identify once SioState reaches 94 ends it with Interrupted and closes the port.
    if (window().SioState == 94) session->interrupt();
  };
  EXPECT_EQ(run({"identify", "--lang", "eng"}), ExitCode::Interrupted);
  EXPECT_EQ(messages().back(), "Interrupted: the connection was closed.");
  EXPECT_FALSE(window().link.PortOpen);
}

TEST_F(SessionTest, AStopSignalDuringTheWriteBatchWaitsUntilTheBatchIsOut) {
  WriteFile(file("n.cfg"), "[Settings]\nNennspannung:=240\n");
  bool signalled = false;
  whileRunning = [&] {
    // The interrupt comes at SioState 8, during the write; the session does not end at once, the
    // whole batch still goes out and 0x004C holds 2400, yet the run reports Interrupted.
    if (window().SioState == 8 && !signalled) {
      signalled = true;
      session->interrupt();
      EXPECT_FALSE(session->finished());
    }
  };
  EXPECT_EQ(run({"write-settings", file("n.cfg"), "--password", kLevel1}), ExitCode::Interrupted);
  EXPECT_TRUE(signalled);
  EXPECT_EQ(test::WriteBatchIn(dimmer->takeSent()).size(), test::kWriteBatchLength);
  EXPECT_EQ(dimmer->dimmer.eepromWord(0x004C), 2400);
}

}  // namespace
}  // namespace q6
