/*
 * Writes messages and a one-line progress bar to the error stream. Before a message is written,
 * any bar is wiped; the message is then cut into trimmed lines, kept and flushed. The bar is
 * redrawn in place after a carriage return, and only on an interactive stream.
 */
#include "cli/terminal.h"

#include <algorithm>

namespace q6::cli {
namespace {

constexpr int kBarWidth = 40;

std::string_view Trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only blanks are trimmed, from both ends; a line of nothing but blanks becomes empty.
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string Lines(std::string_view text) {
  std::string lines;
  while (!text.empty()) {
    const auto end = text.find_first_of("\r\n");
    if (!lines.empty()) lines += '\n';
    lines += Trimmed(text.substr(0, end));
    if (end == std::string_view::npos) break;
    // A CR LF pair counts as one break, so text with CR LF endings gains no empty lines: "a \r\nb"
    // gives "a\nb".
    const bool crlf = text.compare(end, 2, "\r\n") == 0;
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return lines;
}

}  // namespace

void Terminal::message(std::string_view text) {
  clearBar();
  messages_.push_back(Lines(text));
  err_ << messages_.back() << '\n' << std::flush;
}

void Terminal::progress(int percent) {
  if (!interactive_) return;
  if (percent <= 0) {
    clearBar();
    return;
  }
  // Percent above 100 fills the whole bar but is still printed as given; 55 fills 40 * 55 / 100 =
  // 22 cells.
  const int filled = kBarWidth * std::min(percent, 100) / 100;
  err_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
       << std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') << "] " << percent << " %"
       << std::flush;
  barShown_ = true;
}

void Terminal::clearBar() {
  if (!barShown_) return;
  // A bar at 100 % is 48 characters ("[", 40 cells, "] ", "100", " %"), so 49 blanks cover it.
  err_ << '\r' << std::string(kBarWidth + 9, ' ') << '\r' << std::flush;
  barShown_ = false;
}

}  // namespace q6::cli
