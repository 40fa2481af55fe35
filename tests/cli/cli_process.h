#pragma once

// The quendaris6-cli program against the quendaris-dimmer program over a pseudo-terminal, both in
// a home folder of their own.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/dimmer_process.h"
#include "support/temp_dir.h"

namespace q6::test {

class CliProcessTest : public ::testing::Test {
 protected:
  struct Result {
    int code = -1;
    std::string out;
    std::string err;
  };

  void startDimmer(const std::vector<std::string>& options = {}) {
    dimmer.reset();
    dimmer.emplace(Q6_DIMMER_PROGRAM, setup, "COM1", options);
    ASSERT_TRUE(dimmer->ready());
  }
  std::string path(const std::string& name) const { return (home.path() / name).string(); }

  // Starts the tool in the home folder; the caller waits for it.
  void launch(QProcess& process, const std::vector<std::string>& args) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.path().string()));
    environment.insert("XDG_CONFIG_HOME",
                       QString::fromStdString((home.path() / ".config").string()));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(home.path().string()));
    QStringList arguments;
    for (const std::string& arg : args) arguments << QString::fromStdString(arg);
    process.start(Q6_CLI_PROGRAM, arguments);
    ASSERT_TRUE(process.waitForStarted(10000));
  }
  // Waits for the tool to end; the limit only keeps a tool that hangs from hanging the test.
  Result finish(QProcess& process, std::string out = {}) {
    if (!process.waitForFinished(60000)) {
      process.kill();
      process.waitForFinished();
      ADD_FAILURE() << "the tool did not end";
    }
    out += process.readAllStandardOutput().toStdString();
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, out, process.readAllStandardError().toStdString()};
  }
  Result run(const std::vector<std::string>& args) {
    QProcess process;
    launch(process, args);
    return finish(process);
  }

  TempDir home;
  std::filesystem::path setup = home.path() / ".config" / "Tessaro GmbH" / "quenDARIS 6.1";
  std::optional<sim::DimmerProcess> dimmer;
};

}  // namespace q6::test
