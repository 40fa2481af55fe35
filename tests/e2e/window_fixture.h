#pragma once

#include <gtest/gtest.h>

#include "core/shell/application.h"
#include "platform/shell/qt_platform.h"
#include "support/fake_platform.h"
#include "ui/windows.h"

namespace q6::test {

// The program's real windows bound to its models, with the fake platform behind them.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest()
      : services{platform,          screen,          platform,       platform, platform, platform,
                 platform.executor, platform.serial, platform.serial},
        app(services) {}

  template <typename T>
  T* widget(const char* name) {
    return windows.main().findChild<T*>(name);
  }

  ui::Windows windows;
  FakePlatform platform;
  platform::QtScreenMetrics screen{windows.main()};
  PlatformServices services;
  Application app;
  ui::WindowBindings bindings{windows, app};
};

}  // namespace q6::test
