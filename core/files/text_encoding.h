#pragma once

#include <string>
#include <string_view>

namespace q6 {

bool IsValidUtf8(std::string_view bytes);

// Text files come from this program (UTF-8, perhaps with a byte-order mark), from the Windows
// tool (Windows-1252) or from a Windows editor that saved them as "Unicode" (UTF-16 with a
// byte-order mark, either byte order); the result is UTF-8 in every case.
std::string DecodeText(std::string_view bytes);
// The same for bytes the caller no longer needs: UTF-8 is kept in place instead of copied.
std::string DecodeText(std::string&& bytes);

std::string Cp1252ToUtf8(std::string_view bytes);

// The characters of UTF-8 text; each byte of a broken sequence becomes one U+FFFD.
std::u32string Utf8CodePoints(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);

// What the Windows tool reads. A character Windows-1252 cannot hold, or a byte that is no valid
// UTF-8, becomes "?", as Windows' own conversion does by default.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace q6
