#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/trend/trend_store.h"

namespace q6 {

struct DatalogSummary {
  std::size_t samples = 0;
  // Lines that are neither a header nor a whole sample: counted, never fatal.
  std::size_t badLines = 0;
  // Why the file could not be read at all.
  std::optional<std::string> error;
  bool cancelled = false;
};

// Reads a data log of this program or of the Windows tool into `into`: Windows-1252 or UTF-8,
// or UTF-16 with its byte-order mark; dates in the German (dd.mm.yyyy), the English (m/d/yyyy,
// or d/m/yyyy where the day shows it) or the ISO form, two-digit years taken as 20yy; times with
// or without AM/PM. `progress` hears the share of the file read so far and stops the reading by
// answering false.
DatalogSummary ReadDatalog(const std::filesystem::path& path, TrendStore& into,
                           const std::function<bool(double)>& progress = {});

enum class DatalogLine { Sample, Header, Blank, Bad };

// One line without its line end.
DatalogLine ParseDatalogLine(std::string_view line, TrendSample& sample);

std::optional<TrendTime> ParseDatalogTime(std::string_view date, std::string_view time);

}  // namespace q6
