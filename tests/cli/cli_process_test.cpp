// Every command of the installed tool against the simulated dimmer over a pseudo-terminal: its
// output, its exit status, and what it put on the line beside what the window puts there.

#include "cli_process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "window_reference.h"

namespace q6 {
namespace {

// The password the tests give where a command needs access level 2; clear-errors without it ends
// with status 2.
constexpr const char* kLevel2 = "Ulmen7361";

// Reads in binary mode; a missing file gives an empty string, because the stream iterators then
// read nothing.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Bytes(const std::string& path) {
  const std::string text = ReadFile(path);
  return {text.begin(), text.end()};
}

// Binary mode, so the "\n" line ends reach the tool unchanged.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A settings file without the moment it was saved, which differs between two saves.
std::string WithoutDate(const std::string& text) {
  // Every kept line gets a "\n", even a last line without one, so two files differing only in that
  // still compare equal.
  std::istringstream lines(text);
  std::string kept;
  for (std::string line; std::getline(lines, line);)
    if (!line.starts_with("Datum:=")) kept += line + '\n';
  return kept;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Counts newline characters, so a last line without "\n" is not counted.
int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class CliProgramTest : public test::CliProcessTest {};

// startDimmer replaces the first dimmer; the second also gets "--listen 0", a free TCP port, and
// the tool is sent to COM1 by name with JSON output.
TEST_F(CliProgramTest, IdentifyReportsTheDimmerOnAPortAndOnANetworkEntry) {
  startDimmer();
  const Result text = run({"identify"});
  EXPECT_EQ(text.code, 0) << text.err;
  EXPECT_TRUE(Contains(text.out, "product: 6010300024A-P\nmodel: VRKA3000\n")) << text.out;

  startDimmer({"--listen", "0"});
  const Result json = run({"identify", "--port", "COM1", "--json"});
  EXPECT_EQ(json.code, 0) << json.err;
  EXPECT_TRUE(Contains(json.out, R"("ok":true,"outcome":"done","product":"6010300024A-P")"))
      << json.out;
}

// Each case starts a fresh dimmer with one fault and checks the exit status, the exact stderr text
// and that stdout stays empty: status 4 for a refused dimmer, 3 for one that never answers.
TEST_F(CliProgramTest, ARefusedOrSilentDimmerEndsTheToolWithItsStatusAndMessage) {
  struct Case {
    std::vector<std::string> dimmer;
    int code;
    const char* message;
  };
  for (const Case& c :
       {Case{{"--fault", "wrong-id"},
             4,
             "Diese Software unterstützt nur quendaris-Produkte der Version 6.x\n"},
        Case{{"--fault", "wrong-protocol"},
             4,
             "Softwareversion Visualisierung <> Softwareversion Controller !\n(3.1.1.0 > "
             "4.2.1.0)\nBitte Oberfläche updaten!\n"},
        // A real line's wait: the six failed log-ons take about two seconds.
        Case{{"--fault", "silent", "--read-timeout", "30"}, 3, "COM Data-Error!\n"}}) {
    // The fault's name labels a failing case.
    SCOPED_TRACE(c.dimmer[1]);
    startDimmer(c.dimmer);
    const Result result = run({"identify"});
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(CliProgramTest, WriteSettingsPutsTheWindowsBatchOnTheLineAndVerifiesIt) {
  // With --record the dimmer copies every byte it receives into line.bin, so the test can read
  // back what the tool sent.
  startDimmer({"--record", path("line.bin")});
  WriteFile(path("Typ5.prd"),
            "[Options]\nWE_Time1:=21:30\nWE_P_Red3:=50\n[Settings]\nLeistungsklasse:=0\n"
            "PDcRed:=2200\nPDcRedOff:=2150\nPDcOverload:=2400\nHardwareversion:=25\n");
  const Result result =
      run({"write-settings", path("Typ5.prd"), "--password", kLevel2, "--lang", "eng"});
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_TRUE(
      Contains(result.err, "The settings were written and all 59 words read back as written.\n"));
  // Report columns are address, name, the dimmer's value and the new one: the file's
  // Hardwareversion 25 replaces the dimmer's 24.
  EXPECT_TRUE(Contains(result.out, "0x001E  HardwareInfo  24  25\n")) << result.out;

  // WriteBatchIn picks the write batch out of the whole recording; its length is checked first, so
  // a missing or cut batch fails here rather than in the byte comparison with the reference
  // window's batch for the same file.
  const std::vector<std::uint8_t> sent = test::WriteBatchIn(Bytes(path("line.bin")));
  ASSERT_EQ(sent.size(), test::kWriteBatchLength);
  test::WindowReference window(2);
  EXPECT_EQ(sent, window.loadAndWrite("Produktdatenladen1", path("Typ5.prd")));
}

TEST_F(CliProgramTest, ADryRunOrAFileTheWindowWouldNotWritePutsNoWriteOnTheLine) {
  startDimmer({"--record", path("line.bin")});
  WriteFile(path("night.ini"), "[Options]\nWT_P_Red2:=40\n");
  // A dry run needs no password; the JSON names each changing word with its address, its name, the
  // dimmer's value and the new one.
  const Result dry = run({"write-settings", path("night.ini"), "--dry-run", "--json"});
  EXPECT_EQ(dry.code, 0) << dry.err;
  EXPECT_TRUE(Contains(dry.out, R"({"address":"0x0030","name":"PRedWt1Wt2","dimmer":17182,)"
                                R"("new":10270})"))
      << dry.out;

  // Setting only WT_Time2 to 05:30 puts the profile's times out of order, and the message names
  // WT_Time3:; the tool ends with status 2.
  WriteFile(path("order.ini"), "[Options]\nWT_Time2:=05:30\n");
  const Result order = run({"write-settings", path("order.ini"), "--lang", "eng"});
  EXPECT_EQ(order.code, 2);
  EXPECT_EQ(order.err,
            "Not written: the times of the dimming profile are out of order (WT_Time3:), so the "
            "window keeps \"data write\" off.\n");

  // Neither run above may have put a write batch on the line: the dry run by design, the second
  // because it was refused.
  EXPECT_TRUE(test::WriteBatchIn(Bytes(path("line.bin"))).empty());
}

TEST_F(CliProgramTest, AWordTheDimmerDidNotKeepFailsTheVerification) {
  // With this fault the dimmer does not keep a word: Nennspannung 250 is written as 2500 to
  // 0x004C, but 2300 is read back, so the tool ends with status 5.
  startDimmer({"--fault", "lost-word"});
  WriteFile(path("n.cfg"), "[Settings]\nNennspannung:=250\n");
  const Result result = run({"write-settings", path("n.cfg"), "--password", kLevel2, "--json"});
  EXPECT_EQ(result.code, 5);
  EXPECT_TRUE(Contains(result.out, R"("outcome":"verify-failed",)")) << result.out;
  EXPECT_TRUE(Contains(result.out, R"("verified":false,"mismatches":[{"address":"0x004C",)"
                                   R"("name":"UAcSollNenn","written":2500,"read":2300}])"))
      << result.out;
}

// "--kind product" makes the tool add ".prd" to the bare name "Typ", as stderr shows. The
// comparison with the window's file ignores the save-date line.
TEST_F(CliProgramTest, ReadSettingsSavesTheFileTheWindowSaves) {
  startDimmer();
  const Result result =
      run({"read-settings", path("Typ"), "--kind", "product", "--password", kLevel2});
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(result.err, "Gespeichert: " + path("Typ.prd") + "\n");
  test::WindowReference window(2);
  const std::string windows = (window.platform.dir.path() / "Typ.prd").string();
  window.save("Produktdatenspeichern1", windows);
  EXPECT_EQ(WithoutDate(ReadFile(path("Typ.prd"))), WithoutDate(ReadFile(windows)));
}

// The first entry's faults contain a comma, so that CSV field is quoted.
TEST_F(CliProgramTest, ReadErrorsAsCsvAndAsTheWindowsSheetThenClearErrors) {
  startDimmer();
  const Result csv = run({"read-errors", "--format", "csv"});
  EXPECT_EQ(csv.code, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "nr,time,faults\n"
            "1,19.07.2015  06:05,\"Uz_Fehler, Dauerfehler\"\n"
            "2,03.05.2015  22:47,Überlastfehler\n"
            "3,14.02.2015  03:12,Übertemperatur KK1\n");

  // "Fehler" gets ".xls" added; only the file's leading bytes are checked here.
  const Result xls = run({"read-errors", "--format", "xls", "--output", path("Fehler")});
  EXPECT_EQ(xls.code, 0) << xls.err;
  EXPECT_TRUE(ReadFile(path("Fehler.xls")).starts_with("\xD0\xCF\x11\xE0")) << "a workbook";

  // Without the password clear-errors ends with status 2; with it the memory is cleared and a
  // later read-errors prints nothing.
  EXPECT_EQ(run({"clear-errors"}).code, 2) << "only with the production password";
  const Result clear = run({"clear-errors", "--password", kLevel2, "--lang", "eng"});
  EXPECT_EQ(clear.code, 0) << clear.err;
  EXPECT_EQ(clear.err, "The error memory was cleared.\n");
  const Result empty = run({"read-errors"});
  EXPECT_EQ(empty.code, 0) << empty.err;
  EXPECT_EQ(empty.out, "");
}

TEST_F(CliProgramTest, SetClockPutsTheClockBatchOnTheLine) {
  startDimmer({"--record", path("line.bin")});
  const Result result = run({"set-clock", "--lang", "eng"});
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_TRUE(result.err.starts_with("The dimmer's clock was set from the PC clock; it now shows "))
      << result.err;
  // Each record on the line is 6 bytes: 0x07, then a two-byte address. The four clock records lie
  // directly before the take-over record, at 0x0100, 0x0102, 0x0104 and 0x0106; the third, for
  // example, starts 12 bytes before the take-over record.
  const std::vector<std::uint8_t> line = Bytes(path("line.bin"));
  // Five RAM words, the clock words first, then the take-over command.
  const std::uint8_t takeOver[] = {0x07, 0x00, 0x6C, 0x00, 0x01, 0x05};
  const auto at = std::search(line.begin(), line.end(), std::begin(takeOver), std::end(takeOver));
  ASSERT_NE(at, line.end());
  // The four clock records take 24 bytes, so at least that many must come before the take-over
  // record.
  ASSERT_GE(at - line.begin(), 24);
  for (int word = 0; word < 4; ++word) {
    const auto record = at - 24 + 6 * word;
    EXPECT_EQ(record[0], 0x07);
    EXPECT_EQ(record[1] << 8 | record[2], 0x0100 + 2 * word);
  }
}

TEST_F(CliProgramTest, WatchWritesALinePerPollUntilItsCountOrAStopSignal) {
  startDimmer();
  const Result counted = run({"watch", "--count", "2"});
  EXPECT_EQ(counted.code, 0) << counted.err;
  // A header line plus one line per poll: with --count 2 that makes three newlines.
  EXPECT_EQ(Lines(counted.out), 3);
  EXPECT_TRUE(counted.out.starts_with("time,state,dimmer_clock,uac_v,")) << counted.out;

  // For each signal an endless JSON watch is started, read until two full lines have come, then
  // stopped by the signal. It must end with status 0, an empty stderr and a whole last line.
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    QProcess process;
    launch(process, {"watch", "--json"});
    std::string out;
    QDeadlineTimer deadline(30000);
    // Short waits of 100 ms keep the 30-second deadline and the tool's exit in view.
    while (Lines(out) < 2 && !deadline.hasExpired() && process.state() == QProcess::Running) {
      process.waitForReadyRead(100);
      out += process.readAllStandardOutput().toStdString();
    }
    ASSERT_GE(Lines(out), 2);
    ::kill(static_cast<pid_t>(process.processId()), signal);
    // finish appends what is still unread to the lines already collected.
    const Result stopped = finish(process, out);
    EXPECT_EQ(stopped.code, 0) << stopped.err;
    EXPECT_EQ(stopped.err, "");
    EXPECT_TRUE(stopped.out.ends_with("}\n")) << "ended after a whole line";
  }
}

// Help goes to stdout with status 0; an unknown option gives status 2 and a hint on stderr.
TEST_F(CliProgramTest, HelpAndMistakesOnTheCommandLine) {
  const Result help = run({"write-settings", "--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: quendaris6-cli write-settings FILE [OPTIONS]\n"));
  const Result wrong = run({"identify", "--baud", "9600"});
  EXPECT_EQ(wrong.code, 2);
  EXPECT_EQ(wrong.err, "quendaris6-cli: unknown option --baud\nTry quendaris6-cli --help.\n");
}

}  // namespace
}  // namespace q6
