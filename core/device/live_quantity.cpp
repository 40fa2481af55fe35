/*
 * Turns a raw RAM word into a value or display text by its Scale. Signed tenths read the word as
 * two's complement, so 0xFFF6 is -10 and shows -1.0. A period w gives 10000/w, so 200 is 50 Hz.
 */
#include "core/device/live_quantity.h"

#include "core/device/live_format.h"

namespace q6 {

std::optional<double> ScaledValue(Scale scale, std::uint16_t word) {
  switch (scale) {
    case Scale::Integer:
      return word;
    case Scale::Tenths:
      return word / 10.0;
    case Scale::SignedTenths:
      return static_cast<std::int16_t>(word) / 10.0;
    case Scale::Period:
      if (word == 0) return std::nullopt;
      return 10000.0 / word;
  }
  // Reached only for a value outside the four enumerators.
  return std::nullopt;
}

std::string QuantityText(Scale scale, bool oneDecimal, std::uint16_t word, char decimal) {
  switch (scale) {
    case Scale::Integer:
      return std::to_string(word);
    case Scale::Tenths:
      return oneDecimal ? TenthsOneDecimal(word, decimal) : TenthsWhole(word);
    case Scale::SignedTenths:
      return TenthsOneDecimal(static_cast<std::int16_t>(word), decimal);
    case Scale::Period:
      return FrequencyFromPeriod(word);
  }
  return {};
}

}  // namespace q6
