/*
 * Hands every fuzzer input, whole, to CheckInstanceRequests and always returns zero.
 */
#include "fuzz/checks/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  q6::fuzz::CheckInstanceRequests(data, size);
  return 0;
}
