#pragma once

#include <cstdio>
#include <cstdlib>

namespace q6::fuzz {

// A broken expectation ends the run like a crash, so libFuzzer keeps the input that caused it.
inline void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "expectation failed: %s\n", what);
  std::abort();
}

}  // namespace q6::fuzz
