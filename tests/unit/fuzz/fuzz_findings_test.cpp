// Inputs on which a fuzz target once failed, run through the same checks.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fuzz/checks/checks.h"

namespace q6 {
namespace {

template <typename Check>
void Feed(Check check, std::string_view input) {
  check(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

TEST(FuzzFindings, XlsWorkbookLeavesOutCellsBeyondTheSheet) {
  // Row 258, column 257: past the 256 columns a sheet has.
  Feed(fuzz::CheckXlsWorkbook,
       std::string_view("Fehler\tZeit\tDatum\nUnterspannung\t12:00:00\t01.01.2025\n"
                        "\x01\xff\x00x\t\x02\xffy\n",
                        61));
  // Past the 65536 rows.
  Feed(fuzz::CheckXlsWorkbook, std::string_view("a\x01\xff\xff\x01\x05\x00z", 8));
}

TEST(FuzzFindings, XlsWorkbookKeepsBrokenTextWellFormed) {
  Feed(fuzz::CheckXlsWorkbook, "\xf8\x88\x80\x80\x80\t\xed\xa0\x80\t\xc3");
  // 254 letters and one astral character: the cut at 255 code units must not halve it.
  Feed(fuzz::CheckXlsWorkbook, std::string(254, 'a') + "\xf0\x9f\x98\x80");
}

TEST(FuzzFindings, XlsSheetNameOfBrokenTextFitsItsRecord) {
  // Stray continuation bytes counted as no characters: the name's 8-bit length overflowed.
  Feed(fuzz::CheckXlsWorkbook, "Z" + std::string(300, '\xAF'));
}

TEST(FuzzFindings, PollLinkOpensAPortLostWhileOffAfreshWithoutAWord) {
  // No clicks; one line event: the port fails at byte 60. Six log-ons answered with zeros end the
  // first connection, so byte 60 is the first of the second one, on the port kept open.
  std::string input("\x00\x00\x01\x00\x3c\x03", 6);
  input.append(70, '\0');
  Feed(fuzz::CheckPollLink, input);
}

// Terminal inputs: five bytes of timeouts (250 ms between bytes; 1 ms a byte and 200 ms on top for
// a read, 10 ms a byte and 20 ms on top for a write, unless said otherwise), a read or write byte,
// then a step for each system call it makes.
TEST(FuzzFindings, PollLinkLetsTheUserSwitchOffAndOnAgainWithinATick) {
  // "COM aktivieren" twice at tick 2; the port fails at the first byte and the dimmer never
  // answers. The switch-off reports the fault; the link the user switched on again stays on.
  Feed(fuzz::CheckPollLink, std::string_view("\x17\x17\xd1\x00\x00\x2b\x35", 7));
}

TEST(FuzzFindings, TerminalLoopWaitsAgainWhenTheSystemCouldNotStartAWait) {
  // A read of five bytes; poll() fails with EAGAIN.
  Feed(fuzz::CheckTerminalLoop, std::string_view("\xfa\x01\x32\x0a\x14\x04\x02\x00", 8));
}

TEST(FuzzFindings, TerminalLoopReportsAHangUpAsSuchAfterAnEmptyRead) {
  // Ready, read() fails with EAGAIN, then the peer hangs up: the failure came with EAGAIN's number.
  Feed(fuzz::CheckTerminalLoop,
       std::string_view("\xfa\x01\x32\x0a\x14\x04\x00\x00\x02\x00\x04\x00", 12));
}

TEST(FuzzFindings, TerminalLoopEndsPastItsTimeOnADescriptorReadyWithoutBytes) {
  // A read of one byte within 1 ms: the wait says ready after 10 ms, read() finds nothing, and the
  // descriptor stays ready.
  Feed(fuzz::CheckTerminalLoop,
       std::string_view("\xfa\x01\x00\x0a\x14\x00\x00\x24\x02\x00\x00\x00", 12));
  // A write of five bytes with no time for it: the descriptor says ready, nothing goes out.
  Feed(fuzz::CheckTerminalLoop,
       std::string_view("\xfa\x01\x32\x00\x00\x84\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00", 16));
}

// Instance inputs: a length byte before each piece the running copy reads.
TEST(FuzzFindings, InstanceRequestsDropAPeerWhoseLineRunsLongAndTakeNoOtherNumberForTheRequest) {
  // A line of 65 digits: kept whole in memory, waiting for its end.
  Feed(fuzz::CheckInstanceRequests, "\x41" + std::string(65, '5'));
  // The number with a sign and with a leading zero: read as the request.
  Feed(fuzz::CheckInstanceRequests,
       "\x06+5120\n\x06"
       "05120\n");
}

TEST(FuzzFindings, DatalogReaderTakesNoSignedNumbersForTheTime) {
  // A date format ending in a minus: the hour read as -52753321 overflowed into seconds.
  Feed(fuzz::CheckDatalogLines, "\004D2025-879223:59:58");
}

TEST(FuzzFindings, DatalogKeepsTabsAndLineBreaksOfTheUsersFormatsOutOfTheLine) {
  // The date and the time, each after its length; the words are zeros.
  const auto clock = [](std::string date, std::string time) {
    return static_cast<char>(date.size()) + date + static_cast<char>(time.size()) + time;
  };
  for (const auto& [date, time] :
       {std::pair{"2025\t12\t31", "23:59:59"}, std::pair{"31.12.2025", "11:59:59\r\nPM"},
        std::pair{"31.12.2025", "23:59:59\r"},
        // Not UTF-8: a stray byte right after the tab.
        std::pair{"31.12.2025",
                  "\xA5"
                  "23:59:59"}})
    Feed(fuzz::CheckDatalogLines, clock(date, time));
}

}  // namespace
}  // namespace q6
