#pragma once

#include <string>
#include <vector>

#include "cli/json.h"
#include "core/shell/form1.h"

namespace q6::cli {

// The names of the live values, in the order of a watch line.
std::vector<std::string> WatchHeader();

// The live values as the window's view shows them now, keyed by the names of WatchHeader: the PC
// time `now`, the operating state, the measurements, the energy saving, the operating hours, the
// dimmer's clock and the status lamps (1 lit, 0 not).
JsonObject WatchValues(const TForm1& window, const LocalDateTime& now);

// The dimmer's clock as the window shows it, with single blanks.
std::string DimmerClockText(const TForm1& window);

}  // namespace q6::cli
