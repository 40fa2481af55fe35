#pragma once

// The checks of the fuzz targets that need no shared program, one function per target. The
// targets hand them libFuzzer's input; core_tests hands them the inputs that once failed.

#include <cstddef>
#include <cstdint>

namespace q6::fuzz {

// Builds a program of its own for each input.
void CheckPollLink(const std::uint8_t* data, std::size_t size);
void CheckTextDecoding(const std::uint8_t* data, std::size_t size);
void CheckXlsWorkbook(const std::uint8_t* data, std::size_t size);
void CheckTerminalLoop(const std::uint8_t* data, std::size_t size);
void CheckInstanceRequests(const std::uint8_t* data, std::size_t size);
void CheckDatalogLines(const std::uint8_t* data, std::size_t size);

}  // namespace q6::fuzz
