#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace q6 {

// The window message a later launch sends the running copy: restore or raise the window.
inline constexpr int kRestoreRequest = 5120;

// What a later launch writes to the running copy: the message number on a line of its own.
std::string RestoreRequestMessage();

// Reads the lines one later launch sends, in whatever pieces they arrive. A line is a restore
// request when it holds the message number as RestoreRequestMessage writes it, blanks around it
// allowed; any other line is ignored.
class InstanceRequestReader {
 public:
  // Far longer than any request: a peer that sends more without ending its line is dropped
  // rather than kept in memory.
  static constexpr std::size_t kLongestLine = 64;

  struct Heard {
    int restores = 0;
    // Drop the peer: it sent a line no request has. Nothing it sends counts from then on.
    bool drop = false;
  };
  // The restore requests completed by `bytes`, and whether to drop the peer.
  Heard Feed(std::string_view bytes);

 private:
  std::string line_;
  bool dropped_ = false;
};

}  // namespace q6
