#pragma once

// What every fuzz target shares: a started main window on the fake platform of the core tests.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "core/shell/application.h"
#include "fuzz/checks/expect.h"
#include "support/fake_platform.h"

namespace q6::fuzz {

class FuzzProgram {
 public:
  FuzzProgram() : services_(InCallersThread(platform.services())), app_(services_) { app_.Start(); }
  TForm1& form() { return app_.form1(); }

  test::FakePlatform platform;

 private:
  // The targets step the program themselves: the serial worker runs each transfer within its
  // request, with no thread to hand it over to and wait for.
  static PlatformServices InCallersThread(PlatformServices services) {
    services.sioThreading = SioThreading::Caller;
    return services;
  }

  PlatformServices services_;
  Application app_;
};

// Building the window takes far longer than most inputs, so the targets share one per process.
// Each input finds it as the program leaves a connection that has ended (GoOffline), with the
// dialogs' records cleared; a target that connects leaves no more behind (see CheckPollLink).
inline FuzzProgram& SharedProgram() {
  static FuzzProgram program;
  program.platform.messages.clear();
  program.platform.errors.clear();
  program.form().GoOffline();
  return program;
}

// The input from the start of `target`, zeros after it.
template <std::size_t N>
void CopyInto(std::array<std::uint8_t, N>& target, std::span<const std::uint8_t> input) {
  target.fill(0);
  std::copy_n(input.begin(), std::min(input.size(), N), target.begin());
}

}  // namespace q6::fuzz
