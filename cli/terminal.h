#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace q6::cli {

// The standard error as the user reads it: each message on lines of its own, and, on a
// terminal, a progress bar on one line while a long transfer runs. Every message is kept for
// the JSON report.
class Terminal {
 public:
  Terminal(std::ostream& err, bool interactive) : err_(err), interactive_(interactive) {}

  // Line breaks of any kind become the terminal's; the blanks the window pads with go.
  void message(std::string_view text);
  // 1..100 shows the bar; 0 takes it away.
  void progress(int percent);

  const std::vector<std::string>& messages() const { return messages_; }

 private:
  void clearBar();

  std::ostream& err_;
  bool interactive_;
  bool barShown_ = false;
  std::vector<std::string> messages_;
};

}  // namespace q6::cli
