#include <gtest/gtest.h>

#include "ui/guarded_application.h"

// GUI tests need an application object, the program's own; without a display they run offscreen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  q6::ui::GuardedApplication app(argc, argv, QStringLiteral("quenDARIS6"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
