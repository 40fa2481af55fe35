/*
 * Drives the serial link worker TSio over a FakePort that echoes every written byte. LinkState is
 * shared between each test and the worker. Open builds SioServices from the fixture's members and
 * hands the fake to TSio::Create. RequestEcho fills the transmit side and calls RequestTransfer,
 * and WaitUntilIdle waits for the transfer to end. Tests cover what opening resets, read timeouts
 * from port entries, thread use, error messages, one transfer per request, progress bar pacing and
 * stale progress, and closing during a transfer.
 */
#include "core/link/sio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "core/link/port_names.h"
#include "support/link_doubles.h"
#include "support/temp_dir.h"
#include "tests/unit/link/fake_port.h"

namespace q6 {
namespace {

using test::FakePort;

class Sio : public testing::Test {
 protected:
  // Opens the worker on a fake port; `port` stays usable for inspection while the worker lives.
  std::unique_ptr<TSio> Open(const std::function<void(FakePort&)>& arrange = {}) {
    // The fake is moved into TSio, so the raw pointer kept in `port` is valid only while the
    // returned worker exists.
    auto fake = std::make_unique<FakePort>();
    if (arrange) arrange(*fake);
    port = fake.get();
    link.PortName = "COM3";
    // The sioState callback reads the fixture member each time, so a test can set it before a
    // transfer to choose the progress bar.
    const SioServices services{.executor = *executor,
                               .messages = dialog,
                               .progressBars = bars,
                               .sioState = [this] { return sioState; },
                               .pathSetup = pathSetup,
                               .accessDeniedHint = accessDeniedHint,
                               .threading = threading};
    return TSio::Create(link, std::move(fake), services);
  }

  // Sends bytes 0 to count-1, truncated to eight bits, and expects as many back, since the fake
  // echoes each byte; RxDone is cleared so the end of this transfer can be seen.
  void RequestEcho(TSio& sio, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
      link.TxBuffer[i] = static_cast<std::uint8_t>(i);
      link.CheckMask[i] = 1;
    }
    link.TxCount = link.RxCount = count;
    link.TxSource = link.TxBuffer.data();
    link.RxDone = false;
    sio.RequestTransfer();
  }

  LinkState link;
  FakePort* port = nullptr;
  test::DirectExecutor direct;
  Executor* executor = &direct;
  test::RecordingDialog dialog;
  test::RecordingBars bars;
  int sioState = 1;
  std::string accessDeniedHint = "Join the group.";
  // A folder that does not exist holds no entries, so COM3 resolves to its built-in device.
  std::filesystem::path pathSetup = "/nonexistent-setup";
  SioThreading threading = SioThreading::OwnThread;
};

TEST_F(Sio, OpensTheResolvedDeviceAndPreparesTheBuffers) {
  // Buffer and flags are preset to values opening must clear, so each expectation below shows a
  // reset done by Create.
  link.RxBuffer.fill(0xEE);
  link.DataError = true;
  link.PortFailed = true;
  link.anmeldung = true;
  auto sio = Open();
  ASSERT_TRUE(sio);
  EXPECT_EQ(port->openedDevice, ResolvePortDevice("COM3", "/nonexistent-setup"));
  EXPECT_TRUE(link.PortOpen);
  EXPECT_FALSE(link.PortFailed);
  EXPECT_FALSE(link.DataError);
  EXPECT_FALSE(link.anmeldung);
  EXPECT_TRUE(std::all_of(link.RxBuffer.begin(), link.RxBuffer.begin() + 6144,
                          [](std::uint8_t byte) { return byte == 0; }));
  EXPECT_TRUE(dialog.messages.empty());
}

// The dimmer's 30 ms hold for a real port; a virtual or remote line's entry names its own, within
// the 30..800 ms the link allows.
TEST_F(Sio, TransfersWaitForEachAnswerAsLongAsThePortEntrySays) {
  struct Case {
    const char* entry;
    int readTimeout;
  };
  // Read timeouts by case: no entry, or an entry without a setting, gives 30 ms, and 200 is kept.
  // 5 is raised to 30, and 5000 is capped at 800. "slow" parses as unset and so gives 30.
  for (const Case& c :
       {Case{nullptr, 30}, Case{"/dev/pts/3\n", 30}, Case{"/dev/pts/3\nread-timeout=200\n", 200},
        Case{"/dev/pts/3\nread-timeout=5\n", 30}, Case{"/dev/pts/3\nread-timeout=5000\n", 800},
        Case{"/dev/pts/3\nread-timeout=slow\n", 30}}) {
    SCOPED_TRACE(c.entry ? c.entry : "no entry");
    // Each case gets a fresh setup folder, so one case's entry cannot affect the next.
    test::TempDir dir;
    pathSetup = dir.path();
    if (c.entry) {
      const auto entry = PortEntryPath(dir.path(), "COM3");
      std::filesystem::create_directories(entry.parent_path());
      std::ofstream(entry) << c.entry;
    }
    auto sio = Open();
    ASSERT_TRUE(sio);
    RequestEcho(*sio, 4);
    ASSERT_TRUE(test::WaitUntilIdle(link));
    ASSERT_TRUE(port->timeouts);
    EXPECT_EQ(port->timeouts->readTotalConstant, c.readTimeout);
    EXPECT_EQ(port->timeouts->readTotalPerByte, 1);
  }
}

// The worker's own thread or the caller's: either way the port is used and closed on that one
// thread only, one transfer per request.
TEST_F(Sio, UsesAndClosesThePortOnOneThread) {
  for (const SioThreading way : {SioThreading::OwnThread, SioThreading::Caller}) {
    SCOPED_TRACE(way == SioThreading::Caller ? "caller's thread" : "own thread");
    threading = way;
    std::set<std::thread::id> used;
    bool closed = false;
    auto sio = Open([&](FakePort& fake) {
      // Every read and the close record the id of the thread they run on.
      fake.onRead = [&] { used.insert(std::this_thread::get_id()); };
      fake.onClose = [&] {
        used.insert(std::this_thread::get_id());
        closed = true;
      };
    });
    ASSERT_TRUE(sio);
    for (int round = 0; round < 3; ++round) {
      RequestEcho(*sio, 4);
      ASSERT_TRUE(test::WaitUntilIdle(link));
    }
    // Three requests of four bytes give one purge per transfer and one write per byte, twelve
    // writes in all.
    EXPECT_EQ(port->purges, 3);
    EXPECT_EQ(port->writeSizes.size(), 12u);
    EXPECT_FALSE(link.DataError);
    sio.reset();
    EXPECT_TRUE(closed);
    ASSERT_EQ(used.size(), 1u);
    // Exactly one thread touched the port: the test's own in Caller mode, and another thread in
    // OwnThread mode.
    EXPECT_EQ(*used.begin() == std::this_thread::get_id(), way == SioThreading::Caller);
  }
}

TEST_F(Sio, InTheCallersThreadATransferHasEndedWhenItsRequestReturns) {
  // In Caller mode RequestTransfer runs the whole transfer before returning, so no wait is needed
  // before checking the result.
  threading = SioThreading::Caller;
  auto sio = Open();
  ASSERT_TRUE(sio);
  RequestEcho(*sio, 5);
  EXPECT_FALSE(link.anmeldung);
  EXPECT_FALSE(link.running);
  EXPECT_TRUE(link.RxDone);
  EXPECT_EQ(port->writeSizes.size(), 5u);
  EXPECT_TRUE(std::equal(link.RxBuffer.begin(), link.RxBuffer.begin() + 5, link.TxBuffer.begin()));
}

// Nothing runs beside the caller to wait for, so a network port is no different.
TEST_F(Sio, InTheCallersThreadANetworkPortHasOpenedWhenCreateReturns) {
  threading = SioThreading::Caller;
  // The queued executor holds posted tasks; finding none after Create shows the network open did
  // not depend on a posted task.
  test::QueuedExecutor queued;
  executor = &queued;
  test::TempDir dir;
  pathSetup = dir.path();
  const auto entry = PortEntryPath(dir.path(), "COM3");
  std::filesystem::create_directories(entry.parent_path());
  std::ofstream(entry) << "tcp://127.0.0.1:4001\n";
  auto sio = Open();
  ASSERT_TRUE(sio);
  EXPECT_EQ(port->openedDevice, "tcp://127.0.0.1:4001");
  EXPECT_FALSE(link.PortOpening);
  EXPECT_TRUE(link.PortOpen);
  EXPECT_FALSE(queued.waitForTask(std::chrono::milliseconds(0)));
}

TEST_F(Sio, PortThatCannotBeOpenedIsReportedWithItsErrorNumber) {
  // The fake's default open error is ENOENT, which is 2 on common POSIX systems and appears in the
  // message.
  auto sio = Open([](FakePort& fake) { fake.refuse = FakePort::Call::Open; });
  ASSERT_TRUE(sio);
  EXPECT_FALSE(link.PortOpen);
  EXPECT_TRUE(link.DataError);
  EXPECT_EQ(dialog.messages, std::vector<std::string>{"Kein Zugriff auf COM3, Fehlernummer: 2"});
}

TEST_F(Sio, OnlyADeniedAccessAddsTheHintAsASecondLine) {
  struct Case {
    int error;
    PortFailure failure;
    const char* hint;
    const char* message;
  };
  // The hint is added only when the port reports AccessDenied and the hint is not empty; the error
  // number alone, even EACCES, never adds it.
  const Case cases[] = {
      {EACCES, PortFailure::AccessDenied, "Join the group.",
       "Kein Zugriff auf COM3, Fehlernummer: 13\nJoin the group."},
      {EPERM, PortFailure::AccessDenied, "Join the group.",
       "Kein Zugriff auf COM3, Fehlernummer: 1\nJoin the group."},
      // A port locked by another program: the number says permission, the port knows better.
      {EACCES, PortFailure::Other, "Join the group.", "Kein Zugriff auf COM3, Fehlernummer: 13"},
      {EBUSY, PortFailure::Other, "Join the group.", "Kein Zugriff auf COM3, Fehlernummer: 16"},
      {EACCES, PortFailure::AccessDenied, "", "Kein Zugriff auf COM3, Fehlernummer: 13"},
  };
  for (const Case& c : cases) {
    dialog.messages.clear();
    accessDeniedHint = c.hint;
    auto sio = Open([&c](FakePort& fake) {
      fake.refuse = FakePort::Call::Open;
      fake.openError = c.error;
      fake.openFailure = c.failure;
    });
    ASSERT_TRUE(sio);
    EXPECT_FALSE(link.PortOpen) << c.message;
    EXPECT_TRUE(link.DataError) << c.message;
    EXPECT_EQ(dialog.messages, std::vector<std::string>{c.message});
  }
}

TEST_F(Sio, RefusedLineSettingsLeaveThePortOpenButFailed) {
  // A refused line setting fails with EINVAL, which is 22 on common POSIX systems, after the open
  // has already succeeded.
  auto sio = Open([](FakePort& fake) { fake.refuse = FakePort::Call::LineSettings; });
  ASSERT_TRUE(sio);
  EXPECT_TRUE(link.PortOpen);
  EXPECT_TRUE(link.PortFailed);
  EXPECT_TRUE(link.DataError);
  EXPECT_EQ(dialog.messages, std::vector<std::string>{"Kein Zugriff auf COM3, Fehlernummer: 22"});

  // A request on the failed port ends like any failed transfer instead of staying pending.
  RequestEcho(*sio, 10);
  // The transfer must still end, with DataError set and TxSource cleared, even though the port is
  // marked failed.
  ASSERT_TRUE(test::WaitUntilIdle(link));
  EXPECT_TRUE(link.DataError);
  EXPECT_EQ(link.TxSource, nullptr);
}

TEST_F(Sio, RunsExactlyOneTransferPerRequestEvenRightAfterTheLastOne) {
  auto sio = Open();
  ASSERT_TRUE(sio);
  // Two hundred transfers, each requested right after the last one ended, must each run once: 200
  // purges and 600 single-byte writes.
  for (int round = 0; round < 200; ++round) {
    RequestEcho(*sio, 3);
    ASSERT_TRUE(test::WaitUntilIdle(link)) << "round " << round;
  }
  EXPECT_EQ(port->purges, 200);
  EXPECT_EQ(port->writeSizes.size(), 600u);
  EXPECT_FALSE(link.DataError);
  EXPECT_TRUE(link.RxDone);
}

TEST_F(Sio, RequestWhilePendingIsIgnored) {
  // Each read sleeps 1 ms, so the second RequestTransfer arrives while the first transfer is still
  // pending.
  auto sio = Open([](FakePort& fake) {
    fake.onRead = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
  });
  ASSERT_TRUE(sio);
  RequestEcho(*sio, 20);
  sio->RequestTransfer();
  ASSERT_TRUE(test::WaitUntilIdle(link));
  // A single purge shows the second request started no transfer of its own.
  EXPECT_EQ(port->purges, 1);
}

TEST_F(Sio, ProgressChoosesTheBarByTheSequencerState) {
  auto sio = Open();
  ASSERT_TRUE(sio);
  // State 94 sends progress to the EEPROM bar. The 840-byte transfer must start it at 0, end at 99
  // and never move backwards, while the RAM bar stays at 0 if it is touched at all.
  sioState = 94;
  RequestEcho(*sio, 840);
  ASSERT_TRUE(test::WaitUntilIdle(link));
  const std::vector<int> eeprom = bars.history(TransferBar::Eeprom);
  ASSERT_GE(eeprom.size(), 2u);
  EXPECT_EQ(eeprom.front(), 0);
  EXPECT_EQ(eeprom.back(), 99);
  EXPECT_TRUE(std::is_sorted(eeprom.begin(), eeprom.end())) << testing::PrintToString(eeprom);
  const std::vector<int> ram = bars.history(TransferBar::Ram);
  EXPECT_TRUE(std::all_of(ram.begin(), ram.end(), [](int position) { return position == 0; }));
}

// The bar starts at nothing and ends where the transfer ended; between them it moves at most once
// a frame, however fast the steps come.
TEST_F(Sio, ProgressReachesTheBarsAtMostOnceAFrame) {
  // Each read sleeps 3 ms, so 170 bytes take long enough to span many progress frames.
  auto sio = Open([](FakePort& fake) {
    fake.onRead = [] { std::this_thread::sleep_for(std::chrono::milliseconds(3)); };
  });
  ASSERT_TRUE(sio);
  sioState = 4;
  const auto start = std::chrono::steady_clock::now();
  RequestEcho(*sio, 170);
  ASSERT_TRUE(test::WaitUntilIdle(link));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const std::vector<int> ram = bars.history(TransferBar::Ram);
  ASSERT_GE(ram.size(), 3u) << "a transfer of many frames shows steps between its ends";
  EXPECT_EQ(ram.front(), 0);
  EXPECT_EQ(ram.back(), 97);
  // The bound allows the two end positions plus one update per elapsed kProgressFrame.
  EXPECT_LE(ram.size(), 2 + static_cast<std::size_t>(elapsed / TSio::kProgressFrame))
      << testing::PrintToString(ram);
}

TEST_F(Sio, ProgressArrivingAfterItsTransferEndedIsDropped) {
  // Progress posted during the transfer waits in the queue; run after the transfer ended, none of
  // it may reach a bar.
  test::QueuedExecutor queued;
  executor = &queued;
  auto sio = Open();
  ASSERT_TRUE(sio);
  sioState = 4;
  RequestEcho(*sio, 170);
  ASSERT_TRUE(test::WaitUntilIdle(link));
  queued.runPending();
  EXPECT_TRUE(bars.history(TransferBar::Ram).empty());
}

TEST_F(Sio, ProgressOfAnEarlierTransferNeverShowsOnTheNextOnesBar) {
  test::QueuedExecutor queued;
  executor = &queued;
  std::atomic<bool> hold{false};
  // While hold is set, each read spins, keeping the second transfer pending while the first
  // transfer's queued progress is run.
  auto sio = Open([&](FakePort& fake) {
    fake.onRead = [&] {
      while (hold) std::this_thread::yield();
    };
  });
  ASSERT_TRUE(sio);
  sioState = 4;
  RequestEcho(*sio, 170);  // posts RAM progress that waits in the queue
  ASSERT_TRUE(test::WaitUntilIdle(link));
  hold = true;
  sioState = 94;
  RequestEcho(*sio, 840);  // pending while the old progress is finally run
  queued.runPending();
  hold = false;
  ASSERT_TRUE(test::WaitUntilIdle(link));
  // Only the new transfer's start may show; the old one's 3 %, 6 % … never reach a bar.
  const auto isZero = [](int position) { return position == 0; };
  const std::vector<int> eeprom = bars.history(TransferBar::Eeprom);
  const std::vector<int> ram = bars.history(TransferBar::Ram);
  // Any nonzero position on either bar would be progress from the first transfer shown during the
  // second.
  EXPECT_TRUE(std::all_of(eeprom.begin(), eeprom.end(), isZero)) << testing::PrintToString(eeprom);
  EXPECT_TRUE(std::all_of(ram.begin(), ram.end(), isZero)) << testing::PrintToString(ram);
}

TEST_F(Sio, ClosingEndsATransferUnderWay) {
  // Each read sleeps 2 ms, so the 1285-byte transfer is still running when the worker is destroyed
  // after three reads.
  std::atomic<int> reads{0};
  auto sio = Open([&](FakePort& fake) {
    fake.onRead = [&] {
      ++reads;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
  });
  ASSERT_TRUE(sio);
  RequestEcho(*sio, 1285);
  while (reads < 3) std::this_thread::yield();
  // Destroying the worker ends the transfer: the port is closed, the login flag is cleared and the
  // transfer counts as failed.
  sio.reset();
  EXPECT_FALSE(link.PortOpen);
  EXPECT_FALSE(link.anmeldung);
  EXPECT_TRUE(link.DataError);
}

}  // namespace
}  // namespace q6
