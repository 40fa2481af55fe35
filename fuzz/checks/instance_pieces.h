#pragma once

// How the instance fuzzer's input cuts what one later launch sends into the pieces the running
// copy reads: a length byte, then that many bytes, again and again; the last piece may be short.

#include <string>
#include <string_view>

namespace q6::fuzz::instance {

inline void AppendPiece(std::string& input, std::string_view piece) {
  input += static_cast<char>(piece.size());
  input += piece;
}

}  // namespace q6::fuzz::instance
