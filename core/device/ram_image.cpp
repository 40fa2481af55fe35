/*
 * Fills and refreshes TForm1's table of RAM words. FillRamTable names each word at its fixed
 * address. StoreRamReply decodes a reply from link.RxBuffer into RamRData, redraws every row, then
 * hands the image on to the live status, the trend and the data log.
 */
#include "core/device/memory_table.h"
#include "core/device/ram_map.h"
#include "core/shell/form1.h"

namespace q6 {

void TForm1::FillRamTable() {
  Grid& table = tables.StgRamData;
  WriteMemoryHeading(table);
  for (int i = 0; i < kRamImageWords; ++i) {
    TData& entry = RamRData[static_cast<std::size_t>(i)];
    entry.nr = i;
    entry.adr = static_cast<std::uint16_t>(kRamImageFirst + 2 * i);
    entry.Name = RamWordName(i);
    WriteMemoryIdentity(table, i + 1, entry);
  }
}

void TForm1::StoreRamReply() {
  StoreRamWords();
  for (int j = 0; j < kRamImageWords; ++j)
    WriteMemoryRow(tables.StgRamData, j + 1, RamRData[static_cast<std::size_t>(j)]);
  UseRamImage();
}

void TForm1::StoreRamWords() {
  const Buffer& reply = link.RxBuffer;
  // Bytes 2 and 3 hold the start address high byte first. The values that follow from byte 4 on
  // are stored low byte first.
  const auto start = static_cast<std::uint16_t>(reply[2] << 8 | reply[3]);
  for (int j = 0; j < kRamImageWords; ++j) {
    const auto low = static_cast<std::size_t>(4 + 2 * j);
    TData& entry = RamRData[static_cast<std::size_t>(j)];
    entry.nr = j;
    entry.adr = static_cast<std::uint16_t>(start + 2 * j);
    // For example, reply bytes 0x34 then 0x12 give the value 0x1234.
    entry.Value = static_cast<std::uint16_t>(reply[low + 1] << 8 | reply[low]);
  }
}

void TForm1::UseRamImage() {
  ShowLiveStatus();
  trendForm_.AddPoll(RamRData);
  ++RamRepliesStored;
  // A data log line is written only after a fresh RAM reply. The timer only sets this request.
  if (datalog_request) {
    WriteDatalogLine();
    datalog_request = false;
  }
}

}  // namespace q6
