#pragma once

#include <functional>
#include <memory>

namespace q6::platform {

// Hands the system's requests to end the program to the user-interface thread, where `received`
// runs from the event loop, once for each request, so the program can end the orderly way. On
// POSIX these are SIGTERM (logout, shutdown), SIGINT (Ctrl+C) and SIGHUP (the terminal went
// away). On Windows there are none: a program with windows and no console gets no console
// control events, and a logout comes to its windows as a session-end message, not as a signal.
class TerminationSignals {
 public:
  explicit TerminationSignals(std::function<void()> received);
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Whether a request has come in and been handed on.
  bool received() const { return count_ > 0; }

 private:
  struct Hook;
  void handOn();

  std::function<void()> received_;
  int count_ = 0;
  std::unique_ptr<Hook> hook_;
};

}  // namespace q6::platform
