// Opening a port behind a serial device server: its name look-up and connection may take
// seconds, which the user-interface thread never waits for. Against the simulated dimmer in
// process, behind a port whose opening the test holds up.

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "core/files/file_path.h"
#include "core/language/caption_rows.h"
#include "core/link/forwarding_port.h"
#include "core/link/port_names.h"
#include "support/in_process_program.h"

namespace q6 {
namespace {

using namespace std::chrono_literals;
const std::string kDataError = "       COM Data-Error!       ";

// Holds every opening of its ports until the test lets it end, well or with a refusal. A port
// interrupted by its worker gives up at once.
class OpeningGate {
 public:
  // What the opening does once let go: nothing (it succeeds) or fail with this error number.
  void release(std::optional<int> refusal = std::nullopt) {
    std::lock_guard lock(mutex_);
    released_ = true;
    refusal_ = refusal;
    changed_.notify_all();
  }
  bool waitUntilEntered() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 10s, [this] { return entered_; });
  }
  // Blocks the opening; the error number it fails with, or 0. A port held when the test forgets
  // it fails after a while, so a broken program ends the test instead of hanging it.
  int pass() {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    if (!changed_.wait_for(lock, 20s, [this] { return released_ || interrupted_; }))
      return ETIMEDOUT;
    if (interrupted_) return EINTR;
    return refusal_.value_or(0);
  }
  void interrupt() {
    std::lock_guard lock(mutex_);
    interrupted_ = true;
    changed_.notify_all();
  }
  // For the next opening.
  void reset() {
    std::lock_guard lock(mutex_);
    entered_ = released_ = interrupted_ = false;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool released_ = false;
  bool interrupted_ = false;
  std::optional<int> refusal_;
};

class HeldOpeningPort final : public ForwardingPort {
 public:
  HeldOpeningPort(std::unique_ptr<SerialPort> inner, OpeningGate& gate)
      : ForwardingPort(*inner), inner_(std::move(inner)), gate_(gate) {}
  bool open(const std::string& device) override {
    error_ = gate_.pass();
    return error_ == 0 && ForwardingPort::open(device);
  }
  int lastError() const override { return error_ != 0 ? error_ : ForwardingPort::lastError(); }
  void interrupt() override { gate_.interrupt(); }

 private:
  std::unique_ptr<SerialPort> inner_;
  OpeningGate& gate_;
  int error_ = 0;
};

class NetworkOpeningTest : public test::InProcessProgramTest {
 protected:
  // The dimmer behind COM1, an entry that names a device server.
  void startBehindServer() {
    start();
    platform.makePort = [this] {
      return std::make_unique<HeldOpeningPort>(dimmer->CreatePort(), gate);
    };
    const auto entry = PortEntryPath(FilePath(form().PathSetup), "COM1");
    std::filesystem::create_directories(entry.parent_path());
    std::ofstream(entry) << "rfc2217://cabinet-7.example:4001\nread-timeout=200\n";
  }
  // Switches on and runs the tick that begins the opening.
  void beginOpening() {
    switchOn();
    tick();
    ASSERT_TRUE(gate.waitUntilEntered());
  }
  // The outcome of the opening reaches the user-interface thread.
  void awaitOutcome() { ASSERT_TRUE(platform.executor.waitForTask()); }

  OpeningGate gate;
};

TEST_F(NetworkOpeningTest, TheTicksGoOnWhileThePortOpensAndTheNextOneAfterItGoesOn) {
  startBehindServer();
  beginOpening();
  for (int i = 0; i < 5; ++i) {
    tick();
    EXPECT_EQ(form().SioState, 0);
    EXPECT_TRUE(form().link.PortOpening);
    EXPECT_TRUE(form().frame.SPStimer.enabled());
    EXPECT_FALSE(form().sio_active);
    EXPECT_FALSE(form().comm.uC_read_bt.enabled());
  }
  gate.release();
  awaitOutcome();
  tick();
  EXPECT_FALSE(form().link.PortOpening);
  EXPECT_TRUE(form().link.PortOpen);
  EXPECT_TRUE(form().sio_active);
  EXPECT_EQ(form().SioState, 1);
  for (const Button* button :
       {&form().comm.uC_read_bt, &form().comm.uC_send_bt, &form().pcClock.clk_bt,
        &form().errmem.err_mem_read_bt, &form().errmem.err_mem_clear_bt})
    EXPECT_TRUE(button->enabled()) << button->name();
  tickUntil([this] { return form().EepSynchron && form().RamRData[0].Value != 0; });
  EXPECT_TRUE(platform.messages.empty()) << ::testing::PrintToString(platform.messages);
  EXPECT_EQ(form().link.ReadTimeout, 200) << "the entry's read timeout";
}

TEST_F(NetworkOpeningTest, AFailedOpeningIsReportedAsALocalPortsIs) {
  startBehindServer();
  beginOpening();
  tick();
  gate.release(ECONNREFUSED);
  awaitOutcome();
  tickUntil([this] { return !form().sio_started; });
  EXPECT_EQ(platform.messages, (std::vector<std::string>{"Kein Zugriff auf COM1, Fehlernummer: " +
                                                             std::to_string(ECONNREFUSED),
                                                         kDataError, "Error: COM1"}));
  EXPECT_FALSE(form().sio_active);
  EXPECT_FALSE(form().frame.SPStimer.enabled());
  EXPECT_EQ(form().comm.BtComActivate.caption(), form().GetInfoString(kRowComActivate));
}

// Switching off, choosing another port or closing never waits for the server either.
TEST_F(NetworkOpeningTest, SwitchingOffWhileThePortOpensGivesTheOpeningUpSilently) {
  startBehindServer();
  beginOpening();
  switchOn();  // off
  EXPECT_FALSE(form().link.PortOpening);
  EXPECT_FALSE(form().Ths);
  platform.executor.runPending();
  EXPECT_FALSE(form().link.PortOpen);
  EXPECT_FALSE(form().sio_active);
  EXPECT_FALSE(form().link.DataError);

  gate.reset();
  beginOpening();
  gate.release();
  awaitOutcome();
  tickUntil([this] { return form().EepSynchron; });
  EXPECT_TRUE(platform.messages.empty()) << ::testing::PrintToString(platform.messages);
}

}  // namespace
}  // namespace q6
