#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/device/ram_map.h"

namespace q6 {

// How a RAM word becomes a measured value.
enum class Scale { Integer, Tenths, SignedTenths, Period };

// A value of the live view: the word it comes from and how that word is scaled.
struct Quantity {
  std::uint16_t address;
  Scale scale;
};

// The value in its unit (V, A, °C, Hz, W, %); nothing for a period of 0, which names no
// frequency.
std::optional<double> ScaledValue(Scale scale, std::uint16_t word);

// The live view's text of a word. Tenths show whole unless `oneDecimal`; signed tenths always
// show one decimal.
std::string QuantityText(Scale scale, bool oneDecimal, std::uint16_t word, char decimal);

// The measured values as the live view shows them.
namespace quantity {
inline constexpr Quantity UAcIst{ram::UAcMittel, Scale::Tenths};
inline constexpr Quantity UAcSollSps{ram::UAcSollSps, Scale::Tenths};
inline constexpr Quantity UAcSoll{ram::UAcSoll, Scale::Tenths};
inline constexpr Quantity FreqSoll{ram::FreqSoll, Scale::Integer};
inline constexpr Quantity FreqIst{ram::FreqIst, Scale::Integer};
inline constexpr Quantity Uz{ram::UzMittel, Scale::Tenths};
inline constexpr Quantity Idc{ram::IzMittel, Scale::Tenths};
inline constexpr Quantity PDc{ram::PDc, Scale::Integer};
inline constexpr Quantity Temp1{ram::TempKK1, Scale::SignedTenths};
inline constexpr Quantity Temp2{ram::TempKK2, Scale::SignedTenths};
inline constexpr Quantity PRedSoll{ram::PRedSoll, Scale::Integer};
}  // namespace quantity

}  // namespace q6
