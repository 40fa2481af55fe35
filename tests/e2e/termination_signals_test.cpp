// The program binary asked to end by the system (logout, shutdown, Ctrl+C, a closed terminal)
// ends as closing its window does: the settings file is saved and the exit status is 0.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

// A copy of the program with a home of its own: it meets no other copy and has a settings file
// of its own.
class ProgramCopy {
 public:
  ProgramCopy() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.path() + "/.config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", home_.path());
    process.setProcessEnvironment(env);
  }
  QString settingsFolder() const { return home_.path() + "/.config/Tessaro GmbH/quenDARIS 6.1"; }
  QString settings() const { return settingsFolder() + "/quendaris6.ini"; }
  // The single-instance socket: it is there once the program listens, which it does after it
  // has taken over the termination signals.
  QString socket() const { return home_.path() + QStringLiteral("/VRKA3000-%1").arg(::getuid()); }

  // Waits, within a bound that only guards against a hang, until `path` exists.
  bool waitFor(const QString& path) const {
    for (int i = 0; i < 200 && process.state() != QProcess::NotRunning; ++i) {
      if (QFile::exists(path)) return true;
      QThread::msleep(100);
    }
    return QFile::exists(path);
  }
  QByteArray settingsText() const {
    QFile file(settings());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not saved)");
  }

  QProcess process;

 private:
  QTemporaryDir home_;
};

struct Signal {
  int number;
  const char* name;
};
constexpr Signal kSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

// Ends the copy with `signal`; false when it does not end by itself.
bool EndWith(ProgramCopy& copy, const Signal& signal) {
  ::kill(static_cast<pid_t>(copy.process.processId()), signal.number);
  return copy.process.waitForFinished(20000);
}

TEST(TerminationSignals, EachSavesTheSettingsAndEndsTheProgramNormally) {
  for (const Signal& signal : kSignals) {
    ProgramCopy copy;
    copy.process.start(Q6_APP_BINARY);
    // The program has started once it has written its default settings file. Taken away, only
    // the close can write it again.
    ASSERT_TRUE(copy.waitFor(copy.socket()) && copy.waitFor(copy.settings())) << signal.name;
    ASSERT_TRUE(QFile::remove(copy.settings())) << signal.name;

    ASSERT_TRUE(EndWith(copy, signal)) << signal.name;
    EXPECT_EQ(copy.process.exitStatus(), QProcess::NormalExit) << signal.name;
    EXPECT_EQ(copy.process.exitCode(), 0) << signal.name;
    const QByteArray text = copy.settingsText();
    EXPECT_TRUE(text.contains("Com=COM1")) << signal.name << ": " << text.toStdString();
    EXPECT_TRUE(text.contains("Language=ger")) << signal.name << ": " << text.toStdString();
  }
}

// A damaged settings file holds up the start-up with a message; asked to end then, the program
// ends the message, finishes starting and closes, saving a sound settings file.
TEST(TerminationSignals, DuringStartUpTheProgramEndsOnceStarted) {
  ProgramCopy copy;
  ASSERT_TRUE(QDir().mkpath(copy.settingsFolder()));
  QFile damaged(copy.settings());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(QByteArray("[Option]\r\nCom=COM7\r\n") + QByteArray(2, '\0'));
  damaged.close();
  copy.process.start(Q6_APP_BINARY);
  ASSERT_TRUE(copy.waitFor(copy.socket()));

  ASSERT_TRUE(EndWith(copy, kSignals[0])) << "the program must end by itself";
  EXPECT_EQ(copy.process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(copy.process.exitCode(), 0);
  const QByteArray text = copy.settingsText();
  EXPECT_TRUE(text.contains("Com=COM1")) << text.toStdString();
  EXPECT_TRUE(text.contains("Language=ger")) << text.toStdString();
  EXPECT_FALSE(text.contains('\0'));
}

}  // namespace
