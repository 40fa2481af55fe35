/*
 * Picks the thirteen RAM words that a trend sample keeps and turns them into the ten plotted
 * series. kAddresses gives each SampleWord slot its RAM address in enum order. SampleFromImage and
 * SampleFromWords fill a sample through that table, and Scaled finds a quantity's word again by
 * matching its address. kSeries holds each series' heading, unit and decimals in SeriesId order,
 * so InfoOf can index it directly. SeriesValue maps each id to its quantity, except the shown
 * power reduction, which is derived from two words.
 */
#include "core/trend/trend_series.h"

#include "core/device/live_format.h"
#include "core/device/live_quantity.h"

namespace q6 {
namespace {

// Entry i is the address of SampleWord slot i, so this order must match the SampleWord enum;
// sample.word(SampleWord::X) reads slot X.
constexpr std::array<std::uint16_t, kSampleWords> kAddresses = {
    ram::UzMittel, ram::UAcMittel,   ram::IzMittel, ram::TempKK1, ram::TempKK2,
    ram::PDc,      ram::PRedSoll,    ram::PRedIst,  ram::FreqIst, ram::UAcSoll,
    ram::Regime,   ram::RegimeStart, ram::DimZone};

// InfoOf indexes this by the SeriesId value, so entries must stay in enum order.
constexpr std::array<SeriesInfo, kSeriesCount> kSeries = {{
    {SeriesId::UAc, "UAc", "V", 1},
    {SeriesId::UAcSoll, "UAcSoll", "V", 1},
    {SeriesId::Freq, "FreqIst", "Hz", 0},
    {SeriesId::Uz, "Uz", "V", 1},
    {SeriesId::Idc, "I Dc", "A", 1},
    {SeriesId::PDc, "P Dc", "W", 0},
    {SeriesId::Temp1, "KK_Temp1", "°C", 1},
    {SeriesId::Temp2, "KK_Temp2", "°C", 1},
    {SeriesId::PRedSoll, "PRedSoll", "%", 0},
    {SeriesId::PRedIst, "PRedIst", "%", 0},
}};

// A linear search over the kept slots by address; a quantity whose address is not among them
// yields nullopt, which the caller treats as no value.
std::optional<double> Scaled(const TrendSample& sample, const Quantity& quantity) {
  for (std::size_t i = 0; i < kSampleWords; ++i)
    if (kAddresses[i] == quantity.address) return ScaledValue(quantity.scale, sample.words[i]);
  return std::nullopt;
}

}  // namespace

const std::array<SeriesInfo, kSeriesCount>& AllSeries() { return kSeries; }

const SeriesInfo& InfoOf(SeriesId id) { return kSeries[static_cast<std::size_t>(id)]; }

TrendSample SampleFromImage(const RamImage& image, TrendTime time) {
  TrendSample sample{.time = time};
  for (std::size_t i = 0; i < kSampleWords; ++i) sample.words[i] = RamWord(image, kAddresses[i]);
  return sample;
}

// `words` is a whole RAM image, and RamIndex maps each kept address into it, so only these
// thirteen of its words are copied.
TrendSample SampleFromWords(std::span<const std::uint16_t, kRamImageWords> words, TrendTime time) {
  TrendSample sample{.time = time};
  for (std::size_t i = 0; i < kSampleWords; ++i)
    sample.words[i] = words[static_cast<std::size_t>(RamIndex(kAddresses[i]))];
  return sample;
}

std::optional<double> SeriesValue(const TrendSample& sample, SeriesId id) {
  namespace q = quantity;
  switch (id) {
    case SeriesId::UAc:
      return Scaled(sample, q::UAcIst);
    case SeriesId::UAcSoll:
      return Scaled(sample, q::UAcSoll);
    case SeriesId::Freq:
      return Scaled(sample, q::FreqIst);
    case SeriesId::Uz:
      return Scaled(sample, q::Uz);
    case SeriesId::Idc:
      return Scaled(sample, q::Idc);
    case SeriesId::PDc:
      return Scaled(sample, q::PDc);
    case SeriesId::Temp1:
      return Scaled(sample, q::Temp1);
    case SeriesId::Temp2:
      return Scaled(sample, q::Temp2);
    case SeriesId::PRedSoll:
      return Scaled(sample, q::PRedSoll);
    case SeriesId::PRedIst:
      // The shown reduction is derived from both the actual and the set-point word rather than
      // scaled from one word.
      return ShownPowerReduction(sample.word(SampleWord::PRedIst),
                                 sample.word(SampleWord::PRedSoll));
  }
  // Reached only for an id outside the enumerators, such as an integer cast to SeriesId.
  return std::nullopt;
}

}  // namespace q6
