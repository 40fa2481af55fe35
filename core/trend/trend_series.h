#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/device/memory_image.h"
#include "core/trend/trend_time.h"

namespace q6 {

// The values the trend plots, in the order of its check boxes and of the CSV columns.
enum class SeriesId { UAc, UAcSoll, Freq, Uz, Idc, PDc, Temp1, Temp2, PRedSoll, PRedIst };
inline constexpr std::size_t kSeriesCount = 10;

struct SeriesInfo {
  SeriesId id;
  // The column heading without its unit, as the live view names the value.
  std::string_view name;
  std::string_view unit;
  // Decimals a value of the series carries.
  int decimals;
};

const std::array<SeriesInfo, kSeriesCount>& AllSeries();
const SeriesInfo& InfoOf(SeriesId id);

// The RAM words one sample keeps: what the series and the state band are computed from.
enum class SampleWord {
  UzMittel,
  UAcMittel,
  IzMittel,
  TempKK1,
  TempKK2,
  PDc,
  PRedSoll,
  PRedIst,
  FreqIst,
  UAcSoll,
  Regime,
  RegimeStart,
  DimZone,
};
inline constexpr std::size_t kSampleWords = 13;

// One poll, or one line of a data log: the raw words, scaled only when shown, so a sample stays
// small.
struct TrendSample {
  TrendTime time = 0;
  std::array<std::uint16_t, kSampleWords> words{};

  std::uint16_t word(SampleWord which) const { return words[static_cast<std::size_t>(which)]; }
};

// The sample of a RAM image, or of the 80 words of a data log line in address order.
TrendSample SampleFromImage(const RamImage& image, TrendTime time);
TrendSample SampleFromWords(std::span<const std::uint16_t, kRamImageWords> words, TrendTime time);

// The series' value as the live view shows it.
std::optional<double> SeriesValue(const TrendSample& sample, SeriesId id);

}  // namespace q6
