/*
 * Hands every fuzzer input, whole, to CheckDatalogLines and always returns zero.
 */
#include "fuzz/checks/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  q6::fuzz::CheckDatalogLines(data, size);
  return 0;
}
