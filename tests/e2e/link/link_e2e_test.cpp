// The serial worker on QSerialPort, over a pseudo-terminal, against the quendaris-dimmer program.

#include <sys/wait.h>
#include <unistd.h>

#include <QTimer>

#include "core/link/port_names.h"
#include "link_fixture.h"
#include "sim/dimmer_process.h"
#include "sim/eeprom_image.h"
#include "sim/options.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using LinkOverPty = test::LinkTest;

TEST_F(LinkOverPty, ReadsTheDimmersEepromWithProgress) {
  // Slow enough that the user-interface thread, busy or not, sees the transfer under way: a step
  // that reaches it after the transfer has ended is dropped.
  sim::DimmerProcess dimmer(Q6_DIMMER_PROGRAM, setup, "COM5", {"--wire-baud", "9600"});
  ASSERT_TRUE(dimmer.ready());
  Open("COM5");
  ASSERT_TRUE(link.PortOpen) << (dialog.messages.empty() ? "" : dialog.messages.front());

  ASSERT_TRUE(LogOn());
  EXPECT_TRUE(LogOnGood());
  sioState = 94;
  send_sio(link, *sio, sioState, 2, 0x0000, 168, 0);
  ASSERT_TRUE(Run(840));
  EXPECT_FALSE(link.DataError);
  const sim::EepromImage image = sim::DefaultEepromImage();
  for (std::size_t slot = 0; slot < 168; ++slot) {
    EXPECT_EQ(ReadWordAnswer(link.RxBuffer, slot).value, image[slot]) << "word " << slot;
  }
  const std::vector<int> progress = bars.history(TransferBar::Eeprom);
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LE(progress.back(), 99);
}

TEST_F(LinkOverPty, EachFaultReachesTheProgram) {
  struct Case {
    const char* fault;
    bool logOnGood, echoError, supported;
  };
  for (const Case& c :
       {Case{"logon", false, false, true}, Case{"echo", true, true, false},
        Case{"old-hardware", true, false, false}, Case{"none", true, false, true}}) {
    SCOPED_TRACE(c.fault);
    sim::DimmerProcess dimmer(Q6_DIMMER_PROGRAM, setup, "COM6", {"--fault", c.fault});
    ASSERT_TRUE(dimmer.ready());
    Open("COM6");
    ASSERT_TRUE(LogOn());
    EXPECT_EQ(LogOnGood(), c.logOnGood);
    link.TxBuffer[0] = 0x63;
    link.TxBuffer[1] = 0x05;
    link.CheckMask[0] = 1;
    ASSERT_TRUE(Run(2));
    EXPECT_EQ(link.DataError, c.echoError);
    EXPECT_EQ(IsSupportedHardware(link.RxBuffer), c.supported);
    sio.reset();
  }
}

// The dimmer's contract on a real line is 30 ms and 1 ms a byte; a simulated one registers the
// longer wait a virtual line needs. Either way a silent dimmer costs the whole wait at every byte.
TEST_F(LinkOverPty, SilentDimmerCostsThePortsReadTimeoutPerByte) {
  struct Case {
    std::vector<std::string> options;
    std::chrono::milliseconds perByte;
  };
  for (const Case& c : {Case{{"--fault", "silent", "--read-timeout", "30"}, 31ms},
                        Case{{"--fault", "silent"}, (sim::kVirtualLineReadTimeout + 1) * 1ms}}) {
    SCOPED_TRACE(testing::PrintToString(c.options));
    sim::DimmerProcess dimmer(Q6_DIMMER_PROGRAM, setup, "COM7", c.options);
    ASSERT_TRUE(dimmer.ready());
    Open("COM7");
    std::fill_n(link.RxBuffer.begin(), 10, 0x5A);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(LogOn());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 10 * c.perByte);
    EXPECT_TRUE(std::all_of(link.RxBuffer.begin(), link.RxBuffer.begin() + 10,
                            [](std::uint8_t byte) { return byte == 0x5A; }));
    EXPECT_FALSE(link.DataError);
    sio.reset();
  }
}

TEST_F(LinkOverPty, TheDimmersPortEntryCarriesItsReadTimeoutAndGoesWithIt) {
  const fs::path entry = setup / "ports" / "COM9";
  {
    sim::DimmerProcess dimmer(Q6_DIMMER_PROGRAM, setup, "COM9", {"--read-timeout", "250"});
    ASSERT_TRUE(dimmer.ready());
    const PortEntry registered = ResolvePort("COM9", setup);
    EXPECT_TRUE(registered.device.starts_with("/dev/pts/")) << registered.device;
    EXPECT_EQ(registered.readTimeout, 250);
    Open("COM9");
    ASSERT_TRUE(LogOn());
    EXPECT_TRUE(LogOnGood());
    sio.reset();
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(entry))) << "removed when the dimmer ends";

  // A user's own entry is never taken over, even when its adapter is unplugged.
  std::ofstream(entry) << "/dev/ttyUSB7\n";
  sim::DimmerProcess refused(Q6_DIMMER_PROGRAM, setup, "COM9");
  EXPECT_FALSE(refused.ready());
  EXPECT_EQ(ResolvePortDevice("COM9", setup), "/dev/ttyUSB7");
}

TEST_F(LinkOverPty, AnEntryLeftByAKilledDimmerIsTakenOverByTheNextOne) {
  sim::DimmerProcess killed(Q6_DIMMER_PROGRAM, setup, "COM10");
  ASSERT_TRUE(killed.ready());
  killed.kill();
  ASSERT_TRUE(fs::exists(fs::symlink_status(setup / "ports" / "COM10")));
  sim::DimmerProcess next(Q6_DIMMER_PROGRAM, setup, "COM10");
  ASSERT_TRUE(next.ready());
  Open("COM10");
  ASSERT_TRUE(link.PortOpen) << (dialog.messages.empty() ? "" : dialog.messages.front());
  ASSERT_TRUE(LogOn());
  EXPECT_TRUE(LogOnGood());
}

// The terminal number of a killed dimmer may go to another process at once; its entry then
// leads somewhere, but not to a dimmer. Whose entry it is tells, not where it leads.
TEST_F(LinkOverPty, AnEntryIsTakenOverByWhetherItsDimmerStillRunsNotByWhereItLeads) {
  const fs::path entry = setup / "ports" / "COM11";
  fs::create_directories(entry.parent_path());
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  struct Case {
    pid_t writer;
    bool takenOver;
  };
  for (const Case& c : {Case{ended, true}, Case{::getpid(), false}}) {
    SCOPED_TRACE(c.writer);
    std::ofstream(entry) << "/dev/null\nread-timeout=200\n# quendaris-dimmer\n# process "
                         << c.writer << "\n";
    sim::DimmerProcess next(Q6_DIMMER_PROGRAM, setup, "COM11");
    EXPECT_EQ(next.ready(), c.takenOver);
    EXPECT_EQ(ResolvePortDevice("COM11", setup) != "/dev/null", c.takenOver);
  }
}

TEST_F(LinkOverPty, KillingTheDimmerMidTransferEndsItWithDataError) {
  sim::DimmerProcess dimmer(Q6_DIMMER_PROGRAM, setup, "COM8", {"--wire-baud", "9600"});
  ASSERT_TRUE(dimmer.ready());
  Open("COM8");
  ASSERT_TRUE(LogOn());
  sioState = 12;
  send_sio(link, *sio, sioState, 2, 0x0200, 256, 0);
  send_sio(link, *sio, sioState, 2, 0x01FE, 1, 256);
  StartBatch(link, *sio, sioState, 1285, 12);
  // At 9600 baud the batch needs about 2.7 s; pull the plug a little way in.
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(link.anmeldung);
  dimmer.kill();
  ASSERT_TRUE(test::WaitUntilIdle(link, 5s, [] { QCoreApplication::processEvents(); }));
  EXPECT_TRUE(link.DataError);
  EXPECT_EQ(link.TxSource, nullptr);
}

TEST_F(LinkOverPty, MissingDeviceIsReportedWithTheSystemErrorNumber) {
  fs::create_directories(setup / "ports");
  std::ofstream(setup / "ports" / "COM31") << "/nonexistent/ttyQ6\n";
  Open("COM31");
  EXPECT_FALSE(link.PortOpen);
  EXPECT_TRUE(link.DataError);
  EXPECT_EQ(dialog.messages, std::vector<std::string>{"Kein Zugriff auf COM31, Fehlernummer: 2"});
}

}  // namespace
}  // namespace q6

namespace q6 {
namespace {

TEST_F(LinkOverPty, TheUserInterfaceThreadRunsOnDuringASlowTransfer) {
  // At 38400 baud the 840-byte EEPROM read takes at least 437.5 ms of wire time.
  sim::DimmerProcess dimmer(Q6_DIMMER_PROGRAM, setup, "COM6", {"--wire-baud", "38400"});
  ASSERT_TRUE(dimmer.ready());
  Open("COM6");
  ASSERT_TRUE(LogOn());

  int fired = 0;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&fired] { ++fired; });
  timer.start();
  sioState = 94;
  send_sio(link, *sio, sioState, 2, 0x0000, 168, 0);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Run(840));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(link.DataError);
  // About twenty intervals fit into the transfer; a frozen thread would see none of them.
  EXPECT_GE(fired, 5);
  // The emulated line holds every answer back: each byte takes two byte times, less at most a
  // quarter of one for the terminal's delivery.
  EXPECT_GE(elapsed, 840 * 1.75 * 10 / 38400.0 * 1s);
}

}  // namespace
}  // namespace q6
