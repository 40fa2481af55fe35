#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <array>

namespace {

// Waits for a line on the process's output; the deadline only guards against a hang.
bool WaitForLine(QProcess& process, const QByteArray& line) {
  for (int i = 0; i < 200; ++i) {
    if (process.canReadLine() || process.waitForReadyRead(100)) {
      while (process.canReadLine())
        if (process.readLine().trimmed() == line) return true;
    }
    if (process.state() == QProcess::NotRunning) return false;
  }
  return false;
}

TEST(SingleInstance, SecondLaunchHandsTheRestoreRequestToTheFirst) {
  const QString name = QStringLiteral("q6-probe-%1").arg(QCoreApplication::applicationPid());
  QProcess first;
  first.start(Q6_INSTANCE_PROBE, {"listen", name});
  ASSERT_TRUE(WaitForLine(first, "listening"));

  QProcess second;
  second.start(Q6_INSTANCE_PROBE, {"handover", name});
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);

  EXPECT_TRUE(WaitForLine(first, "restore"));
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_EQ(first.exitCode(), 0);
}

TEST(SingleInstance, WithoutARunningCopyTheLaunchGoesOn) {
  QProcess lone;
  lone.start(Q6_INSTANCE_PROBE,
             {"handover", QStringLiteral("q6-nobody-%1").arg(QCoreApplication::applicationPid())});
  ASSERT_TRUE(lone.waitForFinished(10000));
  EXPECT_EQ(lone.exitCode(), 3);
}

// A peer that sends on and on without ending its line costs the running copy no memory: it is
// dropped, and a later launch still gets through.
TEST(SingleInstance, APeerThatNeverEndsItsLineIsDroppedAndALaterLaunchStillGetsThrough) {
  const QString name = QStringLiteral("q6-flood-%1").arg(QCoreApplication::applicationPid());
  QProcess first;
  first.start(Q6_INSTANCE_PROBE, {"listen", name});
  ASSERT_TRUE(WaitForLine(first, "listening"));

  QLocalSocket flood;
  // The running copy's socket, named per user.
  flood.connectToServer(QStringLiteral("%1-%2").arg(name).arg(::getuid()));
  ASSERT_TRUE(flood.waitForConnected(10000));
  const QByteArray digits(4096, '5');
  for (int i = 0; i < 256 && flood.state() == QLocalSocket::ConnectedState; ++i) {
    flood.write(digits);
    flood.waitForBytesWritten(1000);
  }
  if (flood.state() != QLocalSocket::UnconnectedState) flood.waitForDisconnected(10000);
  EXPECT_EQ(flood.state(), QLocalSocket::UnconnectedState) << "the running copy keeps the peer";

  QProcess later;
  later.start(Q6_INSTANCE_PROBE, {"handover", name});
  ASSERT_TRUE(later.waitForFinished(10000));
  EXPECT_EQ(later.exitCode(), 0);
  EXPECT_TRUE(WaitForLine(first, "restore"));
  ASSERT_TRUE(first.waitForFinished(10000));
}

// The program copies of a test live in `home`, apart from a copy the developer runs.
QProcessEnvironment ProgramEnvironment(const QTemporaryDir& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // The instance socket lives in the temporary folder.
  env.insert("TMPDIR", home.path());
  return env;
}

TEST(SingleInstance, SecondProgramCopyEndsWithoutAWindowAndTheFirstRunsOn) {
  QTemporaryDir home;
  const QProcessEnvironment env = ProgramEnvironment(home);

  QProcess first;
  first.setProcessEnvironment(env);
  first.start(Q6_APP_BINARY);
  ASSERT_TRUE(first.waitForStarted());
  // The first copy has started when its settings file exists.
  const QString settings = home.path() + "/.config/Tessaro GmbH/quenDARIS 6.1/quendaris6.ini";
  for (int i = 0; i < 100 && !QFile::exists(settings) && first.state() == QProcess::Running; ++i)
    QThread::msleep(100);
  ASSERT_TRUE(QFile::exists(settings));
  ASSERT_EQ(first.state(), QProcess::Running);

  QProcess second;
  second.setProcessEnvironment(env);
  second.start(Q6_APP_BINARY);
  ASSERT_TRUE(second.waitForFinished(10000)) << "the second copy must end by itself";
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);

  first.terminate();
  first.waitForFinished(10000);
}

// Two launches at the same moment: one of them hands over and ends, the other runs on and takes
// the requests of later launches.
TEST(SingleInstance, OfTwoLaunchesAtOnceExactlyOneRunsOn) {
  for (int round = 0; round < 3; ++round) {
    QTemporaryDir home;
    std::array<QProcess, 2> copies;
    for (QProcess& copy : copies) copy.setProcessEnvironment(ProgramEnvironment(home));
    for (QProcess& copy : copies) copy.start(Q6_APP_BINARY);
    for (QProcess& copy : copies) ASSERT_TRUE(copy.waitForStarted());
    std::size_t ended = copies.size();
    for (int i = 0; i < 100 && ended == copies.size(); ++i)
      for (std::size_t k = 0; k < copies.size() && ended == copies.size(); ++k)
        if (copies[k].waitForFinished(50)) ended = k;
    ASSERT_LT(ended, copies.size()) << "round " << round << ": both copies run";
    EXPECT_EQ(copies[ended].exitCode(), 0) << "round " << round;
    QProcess& survivor = copies[1 - ended];
    EXPECT_EQ(survivor.state(), QProcess::Running) << "round " << round;

    QProcess later;
    later.setProcessEnvironment(ProgramEnvironment(home));
    later.start(Q6_APP_BINARY);
    EXPECT_TRUE(later.waitForFinished(10000)) << "round " << round << ": a later launch runs too";
    EXPECT_EQ(survivor.state(), QProcess::Running) << "round " << round;
    for (QProcess* copy : {&survivor, &later}) {
      copy->terminate();
      copy->waitForFinished(10000);
    }
  }
}

}  // namespace
