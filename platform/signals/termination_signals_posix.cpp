#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/signals/termination_signals.h"

namespace q6::platform {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe to the event loop: a signal handler may do little more than write().
int g_wakeUp = -1;

void OnSignal(int number) {
  const int saved = errno;
  const auto byte = static_cast<char>(number);
  [[maybe_unused]] const auto written = ::write(g_wakeUp, &byte, 1);
  errno = saved;
}

}  // namespace

struct TerminationSignals::Hook {
  std::array<int, 2> pipe{-1, -1};
  std::array<struct sigaction, kSignals.size()> previous{};
  std::unique_ptr<QSocketNotifier> notifier;
};

TerminationSignals::TerminationSignals(std::function<void()> received)
    : received_(std::move(received)), hook_(std::make_unique<Hook>()) {
  // Non-blocking: a burst of signals stalls neither the handler nor the draining.
  if (::pipe2(hook_->pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  g_wakeUp = hook_->pipe[1];
  hook_->notifier = std::make_unique<QSocketNotifier>(hook_->pipe[0], QSocketNotifier::Read);
  QObject::connect(hook_->notifier.get(), &QSocketNotifier::activated, hook_->notifier.get(),
                   [this] { handOn(); });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // The serial worker's reads and writes carry on after the handler.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    sigaction(kSignals[i], &action, &hook_->previous[i]);
}

TerminationSignals::~TerminationSignals() {
  if (hook_->pipe[0] < 0) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    sigaction(kSignals[i], &hook_->previous[i], nullptr);
  hook_->notifier.reset();
  g_wakeUp = -1;
  for (const int end : hook_->pipe) ::close(end);
}

void TerminationSignals::handOn() {
  std::array<char, 16> numbers{};
  ssize_t got = 0;
  while ((got = ::read(hook_->pipe[0], numbers.data(), numbers.size())) > 0)
    for (ssize_t i = 0; i < got; ++i) {
      ++count_;
      received_();
    }
}

}  // namespace q6::platform
