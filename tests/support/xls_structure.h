/*
 * ReadXlsStructure checks the compound-file header and collects the FAT from the header's own
 * DIFAT slots. It then follows the directory chain to the "Workbook" stream entry, joins that
 * stream's sectors with Chain, and passes the bytes to ReadBiff. All Readers share one fault
 * string, and only the first fault is kept. ReadBiff first cuts the stream into records until the
 * second substream closes, then checks them in order. So BOUNDSHEET must come before the
 * worksheet's BOF, and DIMENSIONS before any LABEL.
 */
#pragma once

// A strict reader of the workbooks the program writes: the compound file (version 3, one
// "Workbook" stream in ordinary sectors) and the BIFF8 records of one globals and one worksheet
// substream. It refuses anything out of shape and names the first fault it finds.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q6::test {

// rows and columns are exclusive bounds from DIMENSIONS: a LABEL is accepted only if its row is
// below rows and its column below columns.
struct XlsContent {
  std::u16string sheetName;
  std::uint32_t rows = 0;
  std::uint32_t columns = 0;
  // LABEL cells by (row, column).
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::u16string> labels;
};

namespace xls_detail {

// The readers are little-endian and do no bounds checks of their own, so callers call has first.
// fail always returns false, so a bool function can end with return file.fail(...).
class Reader {
 public:
  Reader(std::string_view bytes, std::string& fault) : bytes_(bytes), fault_(fault) {}
  // Subtracting after checking at <= size avoids the overflow that at + count could cause; at ==
  // size with count 0 is true.
  bool has(std::size_t at, std::size_t count) const {
    return at <= bytes_.size() && count <= bytes_.size() - at;
  }
  std::uint32_t u8(std::size_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }
  // Bytes 0x09 0x08 give 0x0809, the BOF type.
  std::uint32_t u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
  std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
  // A later fault never replaces the first one, so the fault names the first check that failed.
  bool fail(const std::string& why) {
    if (fault_.empty()) fault_ = why;
    return false;
  }
  std::string_view bytes() const { return bytes_; }

 private:
  std::string_view bytes_;
  std::string& fault_;
};

// In a version 3 file the header fills sector-sized space, so sector n starts at byte 512 * (n +
// 1).
constexpr std::size_t kSector = 512;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSect = 0xFFFFFFFD;
constexpr std::uint32_t kFreeSect = 0xFFFFFFFF;

// The sectors of the chain that starts at `first`, each used once.
inline std::optional<std::string> Chain(Reader& file, const std::vector<std::uint32_t>& fat,
                                        std::uint32_t first) {
  std::string stream;
  std::set<std::uint32_t> seen;
  // The index is checked against the FAT size before it is used, and the seen set ends a chain
  // that loops back on itself.
  for (std::uint32_t sector = first; sector != kEndOfChain; sector = fat[sector]) {
    if (sector >= fat.size() || !seen.insert(sector).second) {
      file.fail("broken sector chain");
      return std::nullopt;
    }
    stream.append(file.bytes().substr(kSector * (sector + 1), kSector));
  }
  return stream;
}

// A BIFF8 string body of `count` characters at `at`; the position after it, or nothing.
inline std::optional<std::size_t> Characters(Reader& record, std::size_t at, std::size_t count,
                                             std::u16string& text) {
  // The flag byte must be 0 (one byte per character) or 1 (UTF-16 units). Any other option bit is
  // refused. For example, count 3 with flag 1 needs 6 bytes and returns at + 7.
  if (!record.has(at, 1)) return std::nullopt;
  const std::uint32_t flags = record.u8(at++);
  if (flags > 1) return std::nullopt;
  const std::size_t width = flags == 1 ? 2 : 1;
  if (!record.has(at, count * width)) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i)
    text += static_cast<char16_t>(width == 2 ? record.u16(at + 2 * i) : record.u8(at + i));
  return at + count * width;
}

// A low surrogate on its own fails, and so does a high surrogate not followed by a low one; a
// valid pair is stepped over as a whole.
inline bool WellFormedUtf16(const std::u16string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      ++i;
    }
  }
  return true;
}

// position is the offset of the record header within the stream, compared with the BOUNDSHEET
// offset.
struct Record {
  std::uint32_t type;
  std::size_t position;
  std::string_view body;
};

inline bool ReadBiff(std::string_view stream, std::size_t streamSize, XlsContent& content,
                     std::string& fault) {
  Reader file(stream, fault);
  std::vector<Record> records;
  std::size_t at = 0;
  int open = 0;
  int closed = 0;
  // open tracks BOF/EOF nesting and closed counts substreams that ended at depth zero; reading
  // stops at the second one. streamSize is the declared size, which is shorter than the
  // sector-padded stream.
  while (at < streamSize) {
    if (!file.has(at, 4)) return file.fail("record header cut off");
    const std::uint32_t type = file.u16(at);
    const std::uint32_t length = file.u16(at + 2);
    // 8224 is the longest record body BIFF8 permits.
    if (length > 8224) return file.fail("record longer than BIFF8 allows");
    if (!file.has(at + 4, length)) return file.fail("record body cut off");
    records.push_back({type, at, stream.substr(at + 4, length)});
    at += 4 + length;
    if (type == 0x0809) ++open;
    if (type == 0x000A && --open == 0 && ++closed == 2) break;
  }
  // Padding after the last substream only.
  for (std::size_t i = at; i < streamSize; ++i)
    if (stream[i] != '\0') return file.fail("bytes after the last substream");

  std::size_t sheetOffset = 0;
  bool inSheet = false;
  int bofs = 0;
  bool dimensions = false;
  for (const Record& record : records) {
    Reader body(record.body, fault);
    switch (record.type) {
      case 0x0809: {
        // Version 0x0600 marks BIFF8; substream type 0x0005 is the workbook globals and 0x0010 a
        // worksheet.
        if (!body.has(0, 16) || body.u16(0) != 0x0600) return file.fail("not a BIFF8 BOF");
        const std::uint32_t substream = body.u16(2);
        if (bofs == 0 && substream != 0x0005) return file.fail("first substream not the globals");
        if (bofs == 1) {
          if (substream != 0x0010) return file.fail("second substream not a worksheet");
          if (record.position != sheetOffset) return file.fail("sheet offset points elsewhere");
          inSheet = true;
        }
        if (++bofs > 2) return file.fail("more than two substreams");
        break;
      }
      case 0x0085: {
        // The body holds the sheet's stream offset at 0, the name length at byte 6 and the name
        // body from 7, which must end exactly at the record's end.
        if (inSheet || !body.has(0, 8)) return file.fail("bad BOUNDSHEET");
        sheetOffset = body.u32(0);
        const auto end = Characters(body, 7, body.u8(6), content.sheetName);
        if (!end || *end != record.body.size()) return file.fail("bad sheet name");
        break;
      }
      case 0x0200:
        if (!inSheet || body.u16(0x0) != 0 || !body.has(0, 14)) return file.fail("bad DIMENSIONS");
        // Rows is read as 32 bits at offset 4 and columns as 16 bits at offset 10, then checked
        // against 65536 rows and 256 columns.
        content.rows = body.u32(4);
        content.columns = body.u16(10);
        if (content.rows > 65536 || content.columns > 256)
          return file.fail("DIMENSIONS beyond the sheet");
        dimensions = true;
        break;
      case 0x0204: {
        // The body holds row, column, a 16-bit value at 4, the character count at 6 and the string
        // body from 8.
        if (!inSheet || !dimensions || !body.has(0, 8)) return file.fail("bad LABEL");
        const std::uint32_t row = body.u16(0), column = body.u16(2);
        if (row >= content.rows || column >= content.columns)
          return file.fail("LABEL outside DIMENSIONS");
        std::u16string text;
        const auto end = Characters(body, 8, body.u16(6), text);
        if (!end || *end != record.body.size()) return file.fail("LABEL length wrong");
        if (text.size() > 255) return file.fail("LABEL longer than 255 characters");
        if (!WellFormedUtf16(text)) return file.fail("LABEL text not well-formed UTF-16");
        if (!content.labels.emplace(std::pair{row, column}, std::move(text)).second)
          return file.fail("a cell written twice");
        break;
      }
      default:
        break;
    }
  }
  if (bofs != 2) return file.fail("substreams missing");
  if (!WellFormedUtf16(content.sheetName)) return file.fail("sheet name not well-formed UTF-16");
  return true;
}

}  // namespace xls_detail

// The workbook's content, or nothing with `fault` naming what is out of shape.
inline std::optional<XlsContent> ReadXlsStructure(std::string_view bytes, std::string& fault) {
  using namespace xls_detail;
  Reader file(bytes, fault);
  // The file must be whole 512-byte sectors and at least the header sector.
  if (bytes.size() < kSector || bytes.size() % kSector != 0) {
    file.fail("not whole sectors");
    return std::nullopt;
  }
  // The signature is checked, then version 3, the 0xFFFE byte order, sector shift 9 (512 bytes),
  // mini sector shift 6 and a mini stream cutoff of 4096.
  if (bytes.substr(0, 8) != std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) ||
      file.u16(26) != 3 || file.u16(28) != 0xFFFE || file.u16(30) != 9 || file.u16(32) != 6 ||
      file.u32(56) != 4096) {
    file.fail("bad compound file header");
    return std::nullopt;
  }
  // The header sector is not counted: a 3072-byte file has 5 sectors, numbered 0 to 4.
  const std::size_t sectors = bytes.size() / kSector - 1;
  const std::uint32_t fatSectors = file.u32(44);
  // Offset 44 holds the FAT sector count, 68 the first DIFAT sector and 72 the DIFAT sector count.
  // Only files whose FAT is listed in the header's 109 slots are accepted.
  if (fatSectors == 0 || fatSectors > 109 || file.u32(68) != kEndOfChain || file.u32(72) != 0) {
    file.fail("FAT not held by the header");
    return std::nullopt;
  }
  std::vector<std::uint32_t> fat;
  // Each FAT sector adds 128 entries, and slots past the count must be free.
  for (std::uint32_t i = 0; i < 109; ++i) {
    const std::uint32_t slot = file.u32(76 + 4 * i);
    if (i >= fatSectors) {
      if (slot != kFreeSect) file.fail("stray DIFAT slot");
      continue;
    }
    if (slot >= sectors) file.fail("FAT sector outside the file");
    if (!fault.empty()) return std::nullopt;
    for (std::size_t k = 0; k < kSector / 4; ++k)
      fat.push_back(file.u32(kSector * (slot + 1) + 4 * k));
  }
  if (!fault.empty()) return std::nullopt;
  // Each FAT sector must be marked as a FAT sector in the FAT itself.
  for (std::uint32_t i = 0; i < fatSectors; ++i)
    if (fat[file.u32(76 + 4 * i)] != kFatSect) {
      file.fail("FAT sector not marked as such");
      return std::nullopt;
    }
  if (fat.size() < sectors) {
    file.fail("FAT shorter than the file");
    return std::nullopt;
  }
  // The FAT is trimmed to the file's length, so Chain's bound check also catches sectors past the
  // end of the file.
  fat.resize(sectors);
  const auto directory = Chain(file, fat, file.u32(48));
  if (!directory) return std::nullopt;
  Reader dir(*directory, fault);
  // Directory entries are 128 bytes long; the type byte at 66 is 5 for the root entry and 2 for a
  // stream.
  if (dir.u8(66) != 5) {
    file.fail("no root entry");
    return std::nullopt;
  }
  for (std::size_t entry = 128; entry + 128 <= directory->size(); entry += 128) {
    if (dir.u8(entry + 66) != 2) continue;
    const std::u16string name = u"Workbook";
    std::u16string found;
    // The length at 64 counts bytes including the terminating null, so i + 2 < length leaves the
    // terminator out.
    for (std::size_t i = 0; i + 2 < dir.u16(entry + 64) && i < 64; i += 2)
      found += static_cast<char16_t>(dir.u16(entry + i));
    if (found != name) continue;
    const std::uint32_t size = dir.u32(entry + 120);
    // Streams smaller than the 4096-byte cutoff would live in the mini stream, which this reader
    // does not follow.
    if (size < 4096) {
      file.fail("workbook stream belongs in the mini stream");
      return std::nullopt;
    }
    const auto stream = Chain(file, fat, dir.u32(entry + 116));
    if (!stream) return std::nullopt;
    // The chain must be the size rounded up to whole sectors: a size of 5000 needs 10 sectors,
    // 5120 bytes.
    if (stream->size() != (size + kSector - 1) / kSector * kSector) {
      file.fail("stream size and chain disagree");
      return std::nullopt;
    }
    XlsContent content;
    // The declared size lets ReadBiff require that the padding after the last substream be zero.
    if (!ReadBiff(*stream, size, content, fault)) return std::nullopt;
    return content;
  }
  file.fail("no Workbook stream");
  return std::nullopt;
}

}  // namespace q6::test
