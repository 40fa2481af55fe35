#pragma once

// The tool's session in process: the window model against the simulated dimmer, the test
// thread driving the window's timers as the event loop would.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/headless_platform.h"
#include "cli/session.h"
#include "support/fake_platform.h"
#include "support/simulated_dimmer.h"

namespace q6::test {

class InProcessCliTest : public ::testing::Test {
 protected:
  InProcessCliTest() {
    platform.makePort = [this] { return dimmer->CreatePort(); };
  }

  // Runs the command line until its session ends; a bounded number of ticks, so a session
  // that never ends fails instead of hanging.
  cli::ExitCode run(const std::vector<std::string>& args, int tickLimit = 400) {
    session.reset();
    app.reset();
    platform.executor.dropPending();
    out.str({});
    err.str({});
    const cli::ParsedCommandLine parsed = cli::ParseCommandLine(args);
    EXPECT_TRUE(parsed.invocation) << parsed.error;
    if (!parsed.invocation) return cli::ExitCode::BadInput;
    terminal = std::make_unique<cli::Terminal>(err, false);
    dialogs = std::make_unique<cli::TerminalDialogs>(*terminal);
    services = std::make_unique<PlatformServices>(
        PlatformServices{platform, platform, *dialogs, platform, locale, platform,
                         platform.executor, platform.serial, platform.serial});
    app = std::make_unique<Application>(*services);
    session = std::make_unique<cli::Session>(*app, *dialogs, *terminal, out, platform,
                                             *parsed.invocation);
    session->start();
    TForm1& window = app->form1();
    for (int tick = 0; tick < tickLimit && !session->finished(); ++tick) {
      EXPECT_TRUE(WaitUntilIdle(window.link));
      platform.executor.runPending();
      window.frame.SPStimer.fire();
      window.errmem.ErrMemClearTimer.fire();
      if (whileRunning) whileRunning();
    }
    EXPECT_TRUE(session->finished()) << "the session has not ended";
    return session->exitCode();
  }
  TForm1& window() { return app->form1(); }
  const std::vector<std::string>& messages() const { return terminal->messages(); }
  std::string file(const std::string& name) const { return (platform.dir.path() / name).string(); }

  FakePlatform platform;
  // As the tool's main has it: the user's dates, numbers with a decimal point.
  cli::ScriptLocale locale{platform};
  std::unique_ptr<SimulatedDimmer> dimmer = std::make_unique<SimulatedDimmer>();
  std::ostringstream out;
  std::ostringstream err;
  std::unique_ptr<cli::Terminal> terminal;
  std::unique_ptr<cli::TerminalDialogs> dialogs;
  std::unique_ptr<PlatformServices> services;
  std::unique_ptr<Application> app;
  std::unique_ptr<cli::Session> session;
  // What happens between the ticks: a signal, a change of the dimmer.
  std::function<void()> whileRunning;
};

}  // namespace q6::test
