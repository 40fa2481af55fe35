#pragma once

#include <bit>
#include <string>

namespace q6::test {

// The bytes a Windows editor saves as "Unicode": a byte-order mark, then the text in UTF-16.
inline std::string Utf16Bytes(const std::u16string& text, std::endian order) {
  std::string bytes;
  for (const char16_t unit : u"\uFEFF" + text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += order == std::endian::little ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

}  // namespace q6::test
