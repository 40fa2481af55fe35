#pragma once

// The window model as a user drives it, against a dimmer of its own in process: what the tool's
// files and transfers are compared with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/shell/application.h"
#include "support/fake_platform.h"
#include "support/simulated_dimmer.h"

namespace q6::test {

inline constexpr std::size_t kWriteBatchLength = 366;

// The settings write batch among the bytes a dimmer received: it starts with the record that
// writes the device number. Empty when there is none.
inline std::vector<std::uint8_t> WriteBatchIn(const std::vector<std::uint8_t>& received) {
  const std::uint8_t start[] = {0x08, 0x00, 0x1C};
  const auto at = std::search(received.begin(), received.end(), std::begin(start), std::end(start));
  if (received.end() - at < static_cast<std::ptrdiff_t>(kWriteBatchLength)) return {};
  return {at, at + static_cast<std::ptrdiff_t>(kWriteBatchLength)};
}

class WindowReference {
 public:
  // Switched on at access level `level` and read, as the user finds the window.
  explicit WindowReference(int level = 0) {
    platform.makePort = [this] { return dimmer.CreatePort(); };
    app.Start();
    form().ApplyPasswordLevel(level);
    form().comm.BtComActivate.click();
    tickUntil([this] { return form().EepSynchron && form().SioState == 4; });
  }
  TForm1& form() { return app.form1(); }

  void tickUntil(const std::function<bool()>& done, int limit = 100) {
    for (int i = 0; i < limit && !done(); ++i) {
      ASSERT_TRUE(WaitUntilIdle(form().link));
      platform.executor.runPending();
      form().frame.SPStimer.fire();
    }
    ASSERT_TRUE(done());
  }
  // A menu command that saves, the user choosing `path` in its dialog.
  void save(const char* menuItem, const std::string& path) {
    platform.saveAnswers.push_back(path);
    form().findAs<MenuItem>(menuItem)->click();
  }
  // A menu command that loads `path`, then "Daten schreiben" until the dimmer has been read back;
  // the write batch the dimmer received.
  std::vector<std::uint8_t> loadAndWrite(const char* menuItem, const std::string& path) {
    platform.openAnswers.push_back(path);
    form().findAs<MenuItem>(menuItem)->click();
    dimmer.takeSent();
    form().comm.uC_send_bt.click();
    tickUntil(
        [this] { return !form().EepWriteRequest && !form().EepReadRequest && form().EepSynchron; });
    return WriteBatchIn(dimmer.takeSent());
  }

  FakePlatform platform;
  SimulatedDimmer dimmer;
  PlatformServices services = platform.services();
  Application app{services};
};

}  // namespace q6::test
