/*
 * Runs DoTransfer against a FakePort and checks how it sends the prepared bytes, reads the
 * device's answers, compares echoes, reports progress and cleans up. Each test fills a LinkState
 * through Rig::Prepare, may script the port's answers, refusals or unplugging, then runs one
 * transfer. Most then call ExpectEndSteps to check the link is left idle. The port records write
 * and read sizes, purges and the timeouts it was given, which the tests use to count steps. Where
 * no answer is scripted, the tests rely on the port echoing each byte.
 */
#include "core/link/transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/link/progress.h"
#include "tests/unit/link/fake_port.h"

namespace q6 {
namespace {

using test::FakePort;

// A link with a port, fresh for every case.
struct Rig {
  // Prepares `count` bytes 0x10, 0x11, … with every position checked.
  void Prepare(std::uint32_t count) {
    // Every position holds a different byte, so a misplaced echo shows; a mask value of 1 marks
    // the position's answer for comparison.
    for (std::uint32_t i = 0; i < count; ++i) {
      link.TxBuffer[i] = static_cast<std::uint8_t>(0x10 + i);
      link.CheckMask[i] = 1;
    }
    // Equal counts: one answer is expected for each byte sent.
    link.TxCount = link.RxCount = count;
    link.TxSource = link.TxBuffer.data();
    // Set here so that ExpectEndSteps can see the transfer clear it.
    link.anmeldung = true;
  }

  void RunTransfer() {
    DoTransfer(
        link, port,
        [this](int percent, bool last) {
          percents.push_back(percent);
          lastFlags.push_back(last);
        },
        stopping);
  }

  void ExpectEndSteps() {
    EXPECT_TRUE(std::all_of(link.CheckMask.begin(), link.CheckMask.end(),
                            [](std::uint8_t check) { return check == 0; }));
    EXPECT_EQ(link.TxSource, nullptr);
    EXPECT_FALSE(link.anmeldung);
    EXPECT_FALSE(link.running);
  }

  LinkState link;
  FakePort port;
  std::atomic<bool> stopping{false};
  std::vector<int> percents;
  std::vector<bool> lastFlags;
};

class Transfer : public testing::Test, protected Rig {};

TEST_F(Transfer, SendsOneBytePerStepWithTheFixedTimeouts) {
  Prepare(12);
  RunTransfer();
  // With default settings each step writes one byte and reads one answer. The read total constant
  // is 30, the same value a zero ReadTimeout is raised to below.
  EXPECT_EQ(port.writeSizes, std::vector<std::size_t>(12, 1));
  EXPECT_EQ(port.readSizes, std::vector<std::size_t>(12, 1));
  ASSERT_TRUE(port.timeouts);
  EXPECT_EQ(port.timeouts->readInterval, 250);
  EXPECT_EQ(port.timeouts->readTotalPerByte, 1);
  EXPECT_EQ(port.timeouts->readTotalConstant, 30);
  EXPECT_EQ(port.timeouts->writeTotalPerByte, 10);
  EXPECT_EQ(port.timeouts->writeTotalConstant, 20);
  // The port is purged once, before the first step.
  EXPECT_EQ(port.purges, 1);
  EXPECT_TRUE(link.RxDone);
  EXPECT_FALSE(link.DataError);
  EXPECT_TRUE(std::equal(link.RxBuffer.begin(), link.RxBuffer.begin() + 12, link.TxBuffer.begin()));
  ExpectEndSteps();
}

TEST(TransferSettings, ReadTimeoutAndChunkSizeAreClampedIntoTheirRanges) {
  struct Case {
    int readTimeout, chunkSize, expectedTimeout;
    std::size_t expectedWrites;
  };
  // ReadTimeout 0 is raised to 30, 500 is kept, and 1000 is lowered to 800. Chunk size 0 acts as 1
  // (ten writes for ten bytes), 3 gives four writes (3+3+3+1), and 200 sends all ten at once.
  for (const Case c : {Case{0, 0, 30, 10}, Case{500, 3, 500, 4}, Case{1000, 200, 800, 1}}) {
    Rig rig;
    rig.link.ReadTimeout = c.readTimeout;
    rig.link.ChunkSize = c.chunkSize;
    rig.Prepare(10);
    rig.RunTransfer();
    ASSERT_TRUE(rig.port.timeouts);
    EXPECT_EQ(rig.port.timeouts->readTotalConstant, c.expectedTimeout) << c.readTimeout;
    EXPECT_EQ(rig.port.writeSizes.size(), c.expectedWrites) << c.chunkSize;
  }
}

struct EchoCase {
  const char* name;
  std::vector<std::uint8_t> mask;
  // Position whose answer differs from the byte sent.
  std::size_t wrongAt;
  bool dataError;
};

class EchoCheck : public Transfer, public testing::WithParamInterface<EchoCase> {};

TEST_P(EchoCheck, ComparesOnlyMarkedPositionsAndOnlyWhenTheFirstIsMarked) {
  Prepare(6);
  std::copy(GetParam().mask.begin(), GetParam().mask.end(), link.CheckMask.begin());
  std::size_t position = 0;
  // The answer at wrongAt has bit 0x40 flipped. The mask decides whether that counts. The whole
  // check is skipped when position 0 is unmarked, as FirstZeroDisablesLaterMarks shows with a
  // wrong answer at marked position 3. AllEchoesRight puts wrongAt past all six bytes.
  port.answer = [&](std::uint8_t byte) {
    return std::optional<std::uint8_t>(position++ == GetParam().wrongAt ? byte ^ 0x40 : byte);
  };
  RunTransfer();
  EXPECT_EQ(link.DataError, GetParam().dataError);
  ExpectEndSteps();
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, EchoCheck,
    testing::Values(EchoCase{"AllZeroMaskChecksNothing", {0, 0, 0, 0, 0, 0}, 0, false},
                    EchoCase{"FirstZeroDisablesLaterMarks", {0, 1, 1, 1, 1, 1}, 3, false},
                    EchoCase{"DataInUnmarkedPositionPasses", {1, 1, 1, 0, 0, 1}, 4, false},
                    EchoCase{"WrongEchoInMarkedPosition", {1, 1, 1, 0, 0, 1}, 5, true},
                    EchoCase{"WrongFirstEcho", {1, 0, 0, 0, 0, 0}, 0, true},
                    EchoCase{"AllEchoesRight", {1, 1, 1, 1, 1, 1}, 99, false}),
    [](const testing::TestParamInfo<EchoCase>& param) { return param.param.name; });

// A write batch stops at the first echo that is wrong or missing, so nothing after it (the
// take-over record) goes out; any other batch sends everything and checks at the end.
TEST(TransferOfAWriteBatch, StopsAtTheFirstWrongOrMissingEcho) {
  struct Case {
    const char* name;
    bool eachEcho;
    // Position whose answer differs from the byte sent, and from where the device is silent.
    std::size_t wrongAt;
    std::size_t silentFrom;
    std::size_t expectedWrites;
    bool dataError;
  };
  constexpr std::size_t kNever = 99;
  // With CheckEachEcho, a wrong answer or silence at marked position 3 stops the batch after 4
  // writes. Silence from unmarked 5 stops it after 6, yet wrong data at 5 passes. Without the flag
  // all 8 bytes go out and the wrong echo still sets DataError.
  for (const Case& c :
       {Case{"WrongEcho", true, 3, kNever, 4, true}, Case{"MissingEcho", true, kNever, 3, 4, true},
        Case{"MissingAnswerOfAnUncheckedByte", true, kNever, 5, 6, true},
        Case{"DataInAnUncheckedByte", true, 5, kNever, 8, false},
        Case{"AllEchoesRight", true, kNever, kNever, 8, false},
        Case{"OtherBatchGoesOutWhole", false, 3, kNever, 8, true}}) {
    Rig rig;
    rig.Prepare(8);
    // Position 5 is left unmarked, so the cases show what an unchecked byte's answer may and may
    // not do.
    rig.link.CheckMask[5] = 0;
    rig.link.CheckEachEcho = c.eachEcho;
    std::size_t position = 0;
    rig.port.answer = [&](std::uint8_t byte) -> std::optional<std::uint8_t> {
      const std::size_t at = position++;
      if (at >= c.silentFrom) return std::nullopt;
      return at == c.wrongAt ? static_cast<std::uint8_t>(byte ^ 0x40) : byte;
    };
    rig.RunTransfer();
    EXPECT_EQ(rig.port.writeSizes.size(), c.expectedWrites) << c.name;
    EXPECT_EQ(rig.link.DataError, c.dataError) << c.name;
    EXPECT_FALSE(rig.link.CheckEachEcho) << c.name << ": cleared with the mask";
    rig.ExpectEndSteps();
  }
}

TEST_F(Transfer, WithoutBytesItOnlyRunsTheEndSteps) {
  Prepare(0);
  // A mark with no bytes behind it must still be cleared. RxDone stays false because nothing was
  // received.
  link.CheckMask[0] = 1;
  RunTransfer();
  EXPECT_TRUE(port.writeSizes.empty());
  EXPECT_TRUE(port.readSizes.empty());
  EXPECT_FALSE(link.RxDone);
  ExpectEndSteps();
}

TEST_F(Transfer, WithNothingPreparedItOnlyPurgesAndRunsTheEndSteps) {
  Prepare(10);
  // Without a source the port is still purged, but no timeouts are set, nothing is written, and
  // there is no DataError.
  link.TxSource = nullptr;
  RunTransfer();
  EXPECT_EQ(port.purges, 1);
  EXPECT_FALSE(port.timeouts);
  EXPECT_TRUE(port.writeSizes.empty());
  EXPECT_FALSE(link.DataError);
  ExpectEndSteps();
}

TEST_F(Transfer, SilentDeviceLeavesTheOldAnswersInPlace) {
  Prepare(10);
  std::fill_n(link.RxBuffer.begin(), 10, 0x77);
  link.CheckMask.fill(0);
  // A port that never answers: each step still reads once, RxBuffer keeps its old bytes, and with
  // the mask cleared the silence raises no DataError.
  port.answer = [](std::uint8_t) { return std::optional<std::uint8_t>(); };
  RunTransfer();
  EXPECT_EQ(port.readSizes, std::vector<std::size_t>(10, 1));
  EXPECT_TRUE(std::all_of(link.RxBuffer.begin(), link.RxBuffer.begin() + 10,
                          [](std::uint8_t byte) { return byte == 0x77; }));
  EXPECT_TRUE(link.RxDone);
  EXPECT_FALSE(link.DataError);
}

TEST_F(Transfer, PendingDataErrorStopsAfterTheFirstStep) {
  Prepare(10);
  // A DataError already set lets one write go out, then stops the transfer and leaves the flag
  // set.
  link.DataError = true;
  RunTransfer();
  EXPECT_EQ(port.writeSizes.size(), 1u);
  EXPECT_TRUE(link.DataError);
  ExpectEndSteps();
}

TEST_F(Transfer, RefusedPortEndsTheRequestWithDataError) {
  Prepare(10);
  // A port already marked failed is not even purged; the request ends at once with DataError.
  link.PortFailed = true;
  RunTransfer();
  EXPECT_EQ(port.purges, 0);
  EXPECT_TRUE(port.writeSizes.empty());
  EXPECT_TRUE(link.DataError);
  ExpectEndSteps();
}

TEST(TransferFailure, FailingPortEndsTheTransferWithDataError) {
  struct Case {
    const char* name;
    std::optional<FakePort::Call> refuse;
    std::optional<std::size_t> unplugAfterWrites;
    std::size_t expectedWrites;
  };
  // A refused purge writes nothing, a refused read stops after the first write, and an unplug
  // after three writes stops there. All three end with DataError.
  for (const Case& c : {Case{"purge", FakePort::Call::Purge, {}, 0},
                        Case{"read", FakePort::Call::Read, {}, 1}, Case{"unplugged", {}, 3, 3}}) {
    Rig rig;
    rig.port.refuse = c.refuse;
    rig.port.unplugAfterWrites = c.unplugAfterWrites;
    rig.Prepare(10);
    rig.RunTransfer();
    EXPECT_EQ(rig.port.writeSizes.size(), c.expectedWrites) << c.name;
    EXPECT_TRUE(rig.link.DataError) << c.name;
    rig.ExpectEndSteps();
  }
}

TEST_F(Transfer, StopRequestEndsTheTransferWithDataError) {
  Prepare(10);
  // The flag is raised during the second read, yet one more write goes out before the transfer
  // stops.
  port.onRead = [&] {
    if (port.readSizes.size() == 2) stopping = true;
  };
  RunTransfer();
  EXPECT_EQ(port.writeSizes.size(), 3u);
  EXPECT_TRUE(link.DataError);
  ExpectEndSteps();
}

// Only the last report says so, wherever the chunks let the steps fall.
TEST(TransferProgress, ReportsProgressAtEveryFifthByteAndMarksTheLast) {
  struct Case {
    std::uint32_t count;
    int chunkSize;
    std::size_t reports;
    int last;
  };
  // A report falls on every fifth step, counting from the first. It gives the bytes sent before
  // that step as a truncated percentage. For 170 bytes one at a time that is bytes 0, 5, …, 165:
  // 34 reports, the last 165 × 100 / 170 = 97. Two at a time gives 0, 10, …, 160: 17 reports
  // ending at 94. Three at a time gives 0, 15, …, 165: 12 reports ending at 97.
  for (const Case c : {Case{170, 1, 34, 97}, Case{840, 1, 168, 99}, Case{10, 1, 2, 50},
                       Case{1, 1, 1, 0}, Case{170, 2, 17, 94}, Case{170, 3, 12, 97}}) {
    Rig rig;
    rig.Prepare(c.count);
    rig.link.ChunkSize = c.chunkSize;
    rig.RunTransfer();
    ASSERT_EQ(rig.percents.size(), c.reports) << c.count << "/" << c.chunkSize;
    EXPECT_EQ(rig.percents.front(), 0);
    EXPECT_EQ(rig.percents.back(), c.last) << c.count << "/" << c.chunkSize;
    std::vector<bool> onlyTheLast(c.reports, false);
    onlyTheLast.back() = true;
    EXPECT_EQ(rig.lastFlags, onlyTheLast) << c.count << "/" << c.chunkSize;
  }
}

}  // namespace
}  // namespace q6
