#pragma once

#include <bit>
#include <cstddef>
#include <string>
#include <string_view>

namespace q6::test {

// Valid UTF-8 as UTF-16 code units, at most `limit` of them: a character that would not fit
// whole is left out with all after it, so a surrogate pair is never halved.
inline std::u16string ToUtf16(std::string_view utf8, std::size_t limit = std::u16string::npos) {
  std::u16string units;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    i += length;
    const std::size_t needed = cp >= 0x10000 ? 2 : 1;
    if (units.size() + needed > limit) break;
    if (needed == 2) {
      units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(cp);
    }
  }
  return units;
}

// The bytes a Windows editor saves as "Unicode": a byte-order mark, then the text in UTF-16.
inline std::string Utf16Bytes(const std::u16string& text, std::endian order) {
  std::string bytes;
  bytes.reserve(2 * (text.size() + 1));
  for (const char16_t unit : u"\uFEFF" + text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += order == std::endian::little ? low : high;
    bytes += order == std::endian::little ? high : low;
  }
  return bytes;
}

}  // namespace q6::test
