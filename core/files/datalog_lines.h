#pragma once

#include <string>
#include <string_view>

#include "core/device/memory_image.h"

namespace q6 {

// The lines of the data log as they are appended, in Windows-1252: fields each followed by a tab,
// then CR LF. Readers split a line at its tabs and the file at its line ends, so no field holds
// either.

// "Date", "Time", then the name of each RAM word.
std::string DatalogHeaderLine(const RamImage& ram);

// The date and the time as the user's formats write them, then each word as an unsigned number.
std::string DatalogSampleLine(const RamImage& ram, std::string_view date, std::string_view time);

}  // namespace q6
