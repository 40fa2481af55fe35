/*
 * Splits what a later launch sends into lines and counts the lines that are restore requests. A
 * line that grows past kLongestLine drops the peer for good.
 */
#include "core/shell/instance_request.h"

namespace q6 {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

bool IsRestoreRequest(std::string_view line) {
  const auto first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return false;
  // Trims blanks at both ends, so " 5120\r" compares as "5120".
  line = line.substr(first, line.find_last_not_of(kBlanks) + 1 - first);
  return line == std::to_string(kRestoreRequest);
}

}  // namespace

std::string RestoreRequestMessage() { return std::to_string(kRestoreRequest) + '\n'; }

InstanceRequestReader::Heard InstanceRequestReader::Feed(std::string_view bytes) {
  Heard heard;
  while (!dropped_ && !bytes.empty()) {
    const auto end = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, end);
    // The check counts a partial line kept from earlier calls, so a long line split over many
    // feeds is caught too.
    if (line_.size() + piece.size() > kLongestLine) {
      dropped_ = true;
      line_.clear();
      break;
    }
    line_ += piece;
    if (end == std::string_view::npos) break;
    if (IsRestoreRequest(line_)) ++heard.restores;
    line_.clear();
    bytes.remove_prefix(end + 1);
  }
  heard.drop = dropped_;
  return heard;
}

}  // namespace q6
