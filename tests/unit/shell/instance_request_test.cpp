/*
 * Tests InstanceRequestReader, which gathers text fed to it in pieces into lines and counts the
 * restore requests among them. It drops a peer whose line grows beyond kLongestLine. FeedAll feeds
 * one reader all the pieces, adds up the restores and keeps the last drop flag.
 */
#include "core/shell/instance_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q6 {
namespace {

using Heard = InstanceRequestReader::Heard;

// All that `pieces`, read one after the other, made the reader hear.
Heard FeedAll(const std::vector<std::string>& pieces) {
  InstanceRequestReader reader;
  Heard all;
  for (const std::string& piece : pieces) {
    const Heard heard = reader.Feed(piece);
    // A request can be completed by any piece, so each feed's count is added.
    all.restores += heard.restores;
    all.drop = heard.drop;
  }
  return all;
}

TEST(InstanceRequest, TheSendersMessageIsOneRestoreRequestInAnyPieces) {
  const std::string message = RestoreRequestMessage();
  // The message must be exactly this line, because the reader only accepts the number written in
  // this form.
  EXPECT_EQ(message, "5120\n");
  std::vector<std::string> bytes;
  // Each byte of two messages becomes its own piece.
  for (const char c : message + message) bytes.emplace_back(1, c);
  for (const auto& [what, pieces, restores] : {
           std::tuple{"whole", std::vector{message}, 1},
           std::tuple{"cut in its number", std::vector{message.substr(0, 2), message.substr(2)}, 1},
           std::tuple{"two, byte by byte", bytes, 2},
           std::tuple{"two in one piece", std::vector{message + message}, 2},
       }) {
    SCOPED_TRACE(what);
    const Heard heard = FeedAll(pieces);
    EXPECT_EQ(heard.restores, restores);
    EXPECT_FALSE(heard.drop);
  }
}

// Blanks around the number, a carriage return and empty lines before it are allowed. A sign, a
// leading zero, trailing characters, an inner space, another number or a NUL make the line no
// request. A line without its newline is not counted.
TEST(InstanceRequest, OnlyALineWithTheNumberAsTheSenderWritesItIsARequest) {
  for (const auto& [line, restores] : {
           std::pair{std::string(" 5120\t\r\n"), 1},
           std::pair{std::string("5120\r\n"), 1},
           std::pair{std::string("\n\n5120\n"), 1},
           std::pair{std::string("+5120\n"), 0},
           std::pair{std::string("05120\n"), 0},
           std::pair{std::string("5120x\n"), 0},
           std::pair{std::string("51 20\n"), 0},
           std::pair{std::string("5121\n"), 0},
           std::pair{std::string("5120\0\n", 6), 0},
           std::pair{std::string("\n"), 0},
           std::pair{std::string("5120"), 0},
       }) {
    SCOPED_TRACE(testing::PrintToString(line));
    const Heard heard = FeedAll({line});
    EXPECT_EQ(heard.restores, restores);
    EXPECT_FALSE(heard.drop);
  }
}

TEST(InstanceRequest, APeerWhoseLineRunsLongIsDroppedAndHeardNoFurther) {
  const std::size_t longest = InstanceRequestReader::kLongestLine;
  const std::string message = RestoreRequestMessage();
  // Exactly kLongestLine bytes before the newline are still accepted.
  EXPECT_EQ(FeedAll({std::string(longest, ' '), "\n" + message}).restores, 1);
  // One more byte drops the peer, whether it arrives at once or one byte at a time. In the third
  // case the first message is counted before its following line runs long.
  for (const auto& [what, pieces, restores] : {
           std::tuple{"in one piece", std::vector{std::string(longest + 1, '5')}, 0},
           std::tuple{"in many", std::vector<std::string>(longest + 1, "5"), 0},
           std::tuple{"after a request",
                      std::vector<std::string>{message + std::string(longest, ' '), "5"}, 1},
       }) {
    SCOPED_TRACE(what);
    const Heard heard = FeedAll(pieces);
    EXPECT_TRUE(heard.drop);
    EXPECT_EQ(heard.restores, restores);
    std::vector<std::string> more = pieces;
    more.push_back("\n" + message);
    // Once a peer is dropped, a later complete request from it is not counted.
    EXPECT_EQ(FeedAll(more).restores, restores) << "a dropped peer's request";
  }
}

}  // namespace
}  // namespace q6
