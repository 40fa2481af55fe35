// Any texts in any grid as an error list export: the workbook is well-formed (see
// tests/support/xls_structure.h) and holds every cell the sheet can hold, with its text.
//
// The input is the grid: tab ends a cell, line feed a row; 0x01 with the next two bytes skips
// that many rows, 0x02 with the next byte that many columns, so grids reach the sheet's limits.
// The first cell also names the sheet.

#include <cstdio>
#include <string>

#include "core/files/text_encoding.h"
#include "core/files/xls_writer.h"
#include "fuzz/checks/checks.h"
#include "fuzz/checks/expect.h"
#include "support/utf16.h"
#include "support/xls_structure.h"

namespace q6::fuzz {
namespace {

SheetCells Grid(const std::uint8_t* data, std::size_t size) {
  SheetCells cells(1, std::vector<std::string>(1));
  for (std::size_t i = 0; i < size; ++i) {
    switch (data[i]) {
      case '\t':
        cells.back().emplace_back();
        break;
      case '\n':
        cells.emplace_back(1);
        break;
      case 0x01:
        if (i + 2 < size) cells.resize(cells.size() + (data[i + 1] | data[i + 2] << 8), {""});
        i += 2;
        break;
      case 0x02:
        if (i + 1 < size) cells.back().resize(cells.back().size() + data[i + 1]);
        ++i;
        break;
      default:
        cells.back().back() += static_cast<char>(data[i]);
    }
  }
  return cells;
}

// A label holds 255 code units.
std::u16string Label(std::string_view utf8) { return test::ToUtf16(utf8, 255); }

}  // namespace

void CheckXlsWorkbook(const std::uint8_t* data, std::size_t size) {
  const SheetCells cells = Grid(data, size);
  const std::string name = XlsSheetName(cells.front().front());
  std::string fault;
  const auto content = test::ReadXlsStructure(XlsWorkbook(cells, name), fault);
  if (!content) std::fprintf(stderr, "%s\n", fault.c_str());
  Expect(content.has_value(), "the workbook is well-formed");

  std::size_t expected = 0;
  for (std::size_t r = 0; r < cells.size(); ++r)
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      if (cells[r][c].empty() || r >= 65536 || c >= 256) continue;
      ++expected;
      const auto found = content->labels.find({r, c});
      Expect(found != content->labels.end(), "every cell the sheet can hold is written");
      if (IsValidUtf8(cells[r][c]))
        Expect(found->second == Label(cells[r][c]), "a cell keeps its text");
    }
  Expect(content->labels.size() == expected, "no cell beyond the sheet is written");
  if (IsValidUtf8(name)) Expect(content->sheetName == Label(name), "the sheet keeps its name");
}

}  // namespace q6::fuzz
