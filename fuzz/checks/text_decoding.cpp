// Any bytes as a text file: whatever encoding they claim, the result is valid UTF-8; UTF-8 stays as
// it is, Windows-1252 and UTF-16 (either byte order) come back to the same text, and UTF-16
// without its byte-order mark is refused as a settings file rather than read as garbage.

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>
#include <utility>

#include "core/files/ini_file.h"
#include "core/files/text_encoding.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/expect.h"
#include "support/utf16.h"

namespace q6::fuzz {
namespace {

// What Windows-1252 cannot hold comes back as "?".
std::string Cp1252Kept(std::string_view bytes) {
  std::string kept(bytes);
  for (char& c : kept) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) c = '?';
  }
  return kept;
}

}  // namespace

void CheckTextDecoding(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = DecodeText(bytes);
  Expect(IsValidUtf8(text), "decoded text is UTF-8");
  Expect(DecodeText(std::string(bytes)) == text, "both decoders agree");
  if (IsValidUtf8(bytes) && !bytes.starts_with("\xEF\xBB\xBF"))
    Expect(text == bytes, "UTF-8 stays as it is");

  const std::string cp1252 = Cp1252ToUtf8(bytes);
  Expect(IsValidUtf8(cp1252), "Windows-1252 decodes to UTF-8");
  Expect(Utf8ToCp1252(cp1252) == Cp1252Kept(bytes), "Windows-1252 comes back");
  Expect(Utf8ToCp1252(bytes).size() <= bytes.size(), "no text grows on its way to Windows-1252");

  const std::u16string units = test::ToUtf16(text);
  const bool hasAscii = std::ranges::any_of(units, [](char16_t unit) { return unit < 0x80; });
  for (const std::endian order : {std::endian::little, std::endian::big}) {
    const std::string utf16 = test::Utf16Bytes(units, order);
    Expect(DecodeText(utf16) == text, "UTF-16 comes back");
    // Without its mark the text cannot be told from other bytes: it must never pass for a
    // settings file, where it would load as garbage (unless its first character is itself a mark).
    std::string unmarked = utf16.substr(2);
    const bool marked = unmarked.starts_with("\xFF\xFE") || unmarked.starts_with("\xFE\xFF");
    if (hasAscii && !marked)
      Expect(IniFromBytes(std::move(unmarked), "input").damaged,
             "UTF-16 without its mark is refused");
  }
}

}  // namespace q6::fuzz
