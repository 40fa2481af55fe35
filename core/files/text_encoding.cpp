/*
 * Converts text between UTF-8, UTF-16 and Windows-1252. On input the result is always UTF-8; for
 * the Windows tool it is Windows-1252. DecodeText picks the source encoding: a UTF-16 mark sends
 * the bytes through Utf16ToUtf8. Otherwise leading UTF-8 marks are skipped, and the rest is kept
 * if IsValidUtf8 accepts it or read as Windows-1252 if not. Utf8CodePoints splits UTF-8 into code
 * points and replaces each broken byte. Utf8ToCp1252 maps those code points back through the same
 * kCp1252High table that Cp1252ToUtf8 reads, and every path writes UTF-8 through AppendUtf8.
 */
#include "core/files/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace q6 {
namespace {

// Code points of 0x80..0x9F in Windows-1252; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// U+FFFD is written for every unit or byte that cannot be read: unassigned Windows-1252 bytes,
// unpaired surrogates and a trailing odd byte.
constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// UTF-16 without its byte-order mark. A surrogate without its partner, or a last byte without
// its own, stands for one unknown character.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  // Reads one 16-bit unit at byte offset at, and the caller guarantees that at + 1 is in range;
  // little-endian 0x41 0x00 gives 0x0041.
  const auto unit = [&](std::size_t at) -> char32_t {
    const auto first = static_cast<std::uint8_t>(bytes[at]);
    const auto second = static_cast<std::uint8_t>(bytes[at + 1]);
    return bigEndian ? (char32_t{first} << 8) | second : (char32_t{second} << 8) | first;
  };
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    // A high surrogate is paired only when a whole next unit exists; otherwise it falls through to
    // the replacement below.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Combines the pair, for example 0xD83D with 0xDE00: 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, IsSurrogate(cp) ? kReplacement : cp);
  }
  // An odd byte count leaves one byte that the loop could not take as a unit.
  if (i < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

}  // namespace

// Encodes by range into one to four bytes, so 0xE9 becomes 0xC3 0xA9; values are not checked, so
// surrogates and the upper limit are left to the caller.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      cp = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      cp = lead & 0x07u;
    } else {
      return false;
    }
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    // The smallest code point each length may carry, indexed by length; C0 80 decodes to 0, which
    // is below 0x80, and is rejected as overlong.
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    char32_t cp = byte;
    // Only 0x80..0x9F differ from Latin-1; bytes 0xA0..0xFF keep their value as the code point.
    if (byte >= 0x80 && byte < 0xA0)
      cp = kCp1252High[byte - 0x80] ? kCp1252High[byte - 0x80] : kReplacement;
    AppendUtf8(out, cp);
  }
  return out;
}

std::u32string Utf8CodePoints(std::string_view text) {
  std::u32string codePoints;
  codePoints.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
      codePoints += lead;
      ++i;
      continue;
    }
    // A sequence is as long as its first byte announces, so a stray continuation byte never takes
    // a whole character before it along.
    const std::size_t announced = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t length = 1;
    while (length < announced && i + length < text.size() &&
           (static_cast<std::uint8_t>(text[i + length]) & 0xC0) == 0x80)
      ++length;
    const std::string_view sequence = text.substr(i, length);
    i += length;
    if (!IsValidUtf8(sequence)) {
      // Each stray byte of a broken sequence stands for one unknown character.
      codePoints.append(sequence.size(), kReplacement);
      continue;
    }
    char32_t cp = static_cast<std::uint8_t>(sequence[0]);
    if (length > 1) {
      // Keeps the lead's payload bits: 0x3F >> 1 = 0x1F for two bytes, 0x0F for three and 0x07 for
      // four, the same masks IsValidUtf8 uses.
      cp &= 0x3Fu >> (length - 1);
      for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<std::uint8_t>(sequence[k]) & 0x3Fu);
    }
    codePoints += cp;
  }
  return codePoints;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t cp : Utf8CodePoints(text)) {
    // Code points 0x80..0x9F take the table search instead of passing through, so U+0080 becomes
    // '?' rather than byte 0x80.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    // The index of a match is the byte, so a match at index 0 writes 0x80; U+FFFD from broken
    // input is not in the table and becomes '?'.
    const auto* found = std::find(kCp1252High.begin(), kCp1252High.end(), cp);
    out += found != kCp1252High.end() && cp != 0
               ? static_cast<char>(0x80 + (found - kCp1252High.begin()))
               : '?';
  }
  return out;
}

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianBom = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianBom = "\xFE\xFF";

// The bytes of the byte-order marks at the start of UTF-8: an editor may put its mark before one
// already there, and none of them is text.
std::size_t LeadingMarks(std::string_view text) {
  std::size_t marks = 0;
  while (text.substr(marks).starts_with(kBom)) marks += kBom.size();
  return marks;
}

// UTF-16 behind its mark, two bytes in either order.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  // Both UTF-16 marks are two bytes, so the little-endian size skips either one.
  std::string text = Utf16ToUtf8(bytes.substr(kUtf16LittleEndianBom.size()), bigEndian);
  // A U+FEFF right after the UTF-16 mark comes out as the UTF-8 mark and is removed here.
  text.erase(0, LeadingMarks(text));
  return text;
}

}  // namespace

// Copies the bytes, then decodes them as an owned string.
std::string DecodeText(std::string_view bytes) { return DecodeText(std::string(bytes)); }

std::string DecodeText(std::string&& bytes) {
  // The UTF-16 marks are tested first, so any input starting with one of these byte pairs is read
  // as UTF-16, even Windows-1252 text.
  if (bytes.starts_with(kUtf16LittleEndianBom)) return FromUtf16(bytes, false);
  if (bytes.starts_with(kUtf16BigEndianBom)) return FromUtf16(bytes, true);
  const std::string_view text = std::string_view(bytes).substr(LeadingMarks(bytes));
  // Validation covers only the text after the marks; if it fails, that text is read as
  // Windows-1252 and the marks are dropped.
  if (!IsValidUtf8(text)) return Cp1252ToUtf8(text);
  // Removes the mark bytes in place, so valid UTF-8 is returned without a copy.
  bytes.erase(0, bytes.size() - text.size());
  return std::move(bytes);
}

}  // namespace q6
