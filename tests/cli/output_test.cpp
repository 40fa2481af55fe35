// The forms the tool writes: JSON, CSV, text reports, and the terminal's messages and progress.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/csv.h"
#include "cli/json.h"
#include "cli/terminal.h"

namespace q6::cli {
namespace {

TEST(Json, EscapesTextAndKeepsShownNumbersAsWritten) {
  JsonObject object;
  object.add("text", "a \"b\" \\ c\nd\x01").add("utf8", "Übertemperatur").add("flag", false);
  object.add("count", 7).add("word", std::uint16_t{65535});
  JsonArray shown;
  for (const char* text : {"230", "9.2", "-3.5", "0", "0.0", "00001", "9,2", "---", "", "1.", ".5"})
    shown.push_back(JsonValue::Shown(text));
  object.add("shown", shown);
  EXPECT_EQ(ToJson(object),
            R"({"text":"a \"b\" \\ c\nd\u0001","utf8":"Übertemperatur","flag":false,)"
            R"("count":7,"word":65535,)"
            R"("shown":[230,9.2,-3.5,0,0.0,"00001","9,2","---","","1.",".5"]})");
}

TEST(Json, ATextReportHasALinePerValueAndPerListEntry) {
  JsonObject entry;
  entry.add("address", "0x004C").add("written", 2400).add("read", 2300);
  JsonObject report;
  report.add("device_number", "00001").add("verified", false).add("mismatches", JsonArray{entry});
  // In a text report underscores in keys become spaces and false becomes "no"; a list entry is one
  // line of its values, two spaces apart, without keys.
  EXPECT_EQ(ToText(report), "device number: 00001\nverified: no\n0x004C  2400  2300\n");
}

TEST(Csv, QuotesOnlyTheFieldsThatNeedIt) {
  // Only fields with a comma, a quote or a line break are quoted, with inner quotes doubled; an
  // empty field stays bare, and the line ends with "\n".
  EXPECT_EQ(CsvLine({"1", "19.07.2015  06:05", "Uz_Fehler, Dauerfehler", "say \"hi\"", "a\nb", ""}),
            "1,19.07.2015  06:05,\"Uz_Fehler, Dauerfehler\",\"say \"\"hi\"\"\",\"a\nb\",\n");
}

TEST(Terminal, ShowsMessagesOnTheirOwnLinesWithoutTheWindowsPadding) {
  std::ostringstream err;
  Terminal terminal(err, false);
  terminal.message("       COM Data-Error!       ");
  terminal.message("first\r\nsecond\rthird\n");
  terminal.progress(50);
  // Padding spaces are trimmed and "\r\n" or a lone "\r" becomes "\n"; off a terminal progress
  // writes nothing.
  EXPECT_EQ(err.str(), "COM Data-Error!\nfirst\nsecond\nthird\n") << "no bar off a terminal";
  // The stored message drops its final line end.
  EXPECT_EQ(terminal.messages().back(), "first\nsecond\nthird");
}

TEST(Terminal, DrawsTheProgressBarOnOneLineAndClearsItForAMessage) {
  std::ostringstream err;
  Terminal terminal(err, true);
  terminal.progress(50);
  terminal.progress(100);
  terminal.message("done");
  terminal.progress(0);
  // The bar is 40 cells, so 50 % fills 20 of them; each bar starts with "\r" and overwrites the
  // one before.
  const std::string bar50 = "\r[" + std::string(20, '#') + std::string(20, ' ') + "] 50 %";
  const std::string bar100 = "\r[" + std::string(40, '#') + "] 100 %";
  // Before a message the bar is overwritten with 49 spaces; the progress(0) after the message adds
  // nothing to the output.
  const std::string clear = "\r" + std::string(49, ' ') + "\r";
  EXPECT_EQ(err.str(), bar50 + bar100 + clear + "done\n");
}

}  // namespace
}  // namespace q6::cli
