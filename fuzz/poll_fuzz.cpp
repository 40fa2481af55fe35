/*
 * Hands inputs of at least three bytes to CheckPollLink; shorter ones get -1, which libFuzzer
 * keeps out of its corpus.
 */
#include "fuzz/checks/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return -1;
  q6::fuzz::CheckPollLink(data, size);
  return 0;
}
