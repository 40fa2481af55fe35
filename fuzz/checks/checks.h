#pragma once

// The checks of the fuzz targets that core_tests runs too, one function per target. The targets
// hand them libFuzzer's input; core_tests hands them the inputs that once failed.

#include <cstddef>
#include <cstdint>

namespace q6::fuzz {

// Runs each input on the shared program (see SharedProgram), which it leaves as the next one must
// find it.
void CheckPollLink(const std::uint8_t* data, std::size_t size);
void CheckTextDecoding(const std::uint8_t* data, std::size_t size);
void CheckXlsWorkbook(const std::uint8_t* data, std::size_t size);
void CheckTerminalLoop(const std::uint8_t* data, std::size_t size);
void CheckInstanceRequests(const std::uint8_t* data, std::size_t size);
void CheckDatalogLines(const std::uint8_t* data, std::size_t size);

}  // namespace q6::fuzz
