/*
 * Shows the EEPROM image in its table. FillEepTable names each row and writes placeholder
 * identities. StoreEepReply parses a read reply into EepRData and redraws the read columns, while
 * ShowEepWriteImage fills the extra write column from EepWData.
 */
#include "core/device/eeprom_map.h"
#include "core/device/memory_table.h"
#include "core/shell/form1.h"

namespace q6 {
namespace {

// The write column sits right after the shared binary column.
constexpr int kColWrite = kColBin + 1;

}  // namespace

void TForm1::FillEepTable() {
  Grid& table = tables.StgEeprom;
  WriteMemoryHeading(table);
  table.setCell(kColWrite, 0, "Value u16 Write");
  for (int i = 0; i < kEepImageReadWords; ++i) {
    TData& entry = EepRData[static_cast<std::size_t>(i)];
    entry.Name = EepWordName(i);
    // The number and address come from the row until a read fills them.
    WriteMemoryIdentity(
        table, i + 1, TData{.nr = i, .Name = entry.Name, .adr = static_cast<std::uint16_t>(2 * i)});
  }
}

void TForm1::StoreEepReply() {
  StoreEepWords();
  ShowEepReadImage();
}

void TForm1::StoreEepWords() {
  const Buffer& reply = link.RxBuffer;
  for (int i = 0; i < kEepImageReadWords; ++i) {
    // Each word takes five reply bytes: the address high byte first at 1..2, the value low byte
    // first at 3..4; bytes 01 02 34 12 give address 0x0102 and value 0x1234.
    const auto record = static_cast<std::size_t>(5 * i);
    TData& entry = EepRData[static_cast<std::size_t>(i)];
    entry.nr = i;
    entry.adr = static_cast<std::uint16_t>(reply[record + 1] << 8 | reply[record + 2]);
    entry.Value = static_cast<std::uint16_t>(reply[record + 4] << 8 | reply[record + 3]);
  }
}

void TForm1::ShowEepReadImage() {
  for (int i = 0; i < kEepImageReadWords; ++i)
    WriteMemoryRow(tables.StgEeprom, i + 1, EepRData[static_cast<std::size_t>(i)]);
}

void TForm1::ShowEepWriteImage() {
  for (int i = 0; i < kEepImageReadWords; ++i)
    tables.StgEeprom.setCell(kColWrite, i + 1,
                             std::to_string(EepWData[static_cast<std::size_t>(i)].Value));
}

}  // namespace q6
