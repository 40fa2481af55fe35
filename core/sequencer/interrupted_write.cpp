#include <algorithm>
#include <utility>

#include "core/device/eeprom_map.h"
#include "core/shell/form1.h"

namespace q6 {
namespace {

// Words no settings write touches and no two dimmers share: the identity block and the
// calibration gains and offsets.
constexpr EepWordRange kOwnWords[] = {{0x0000, 0x001A}, {0x0070, 0x007C}};

bool SameDimmer(const EepImage& before, const EepImage& now) {
  return std::ranges::all_of(kOwnWords, [&](const EepWordRange& range) {
    for (std::uint32_t address = range.first; address <= range.last; address += 2) {
      const auto word = static_cast<std::uint16_t>(address);
      if (EepWord(before, word) != EepWord(now, word)) return false;
    }
    return true;
  });
}

}  // namespace

// The dimmer may hold any mix of its old words and the new ones, and the read that follows the
// next switch-on decodes that mix into the controls. So the write image is kept as it was sent,
// with the dimmer's image from before, until that read.
void TForm1::KeepInterruptedWrite() {
  interruptedWrite_ = InterruptedWrite{EepWData, EepRData, powerClassChosen_};
}

// Run by the read after decoding the dimmer: decoding the kept image over it brings every edit
// back into its control, and the validation then encodes them into the write image again and marks
// what the dimmer still lacks, so one "Daten schreiben" completes the write. The words no control
// holds come from the fresh read, as they went out unchanged. A different dimmer (other identity
// or calibration words) never gets another's edits; they are dropped.
bool TForm1::ResumeInterruptedWrite() {
  if (!interruptedWrite_) return false;
  const InterruptedWrite kept = std::move(*interruptedWrite_);
  interruptedWrite_.reset();
  if (!SameDimmer(kept.readImage, EepRData)) return false;
  DecodeConfiguration(kept.image);
  powerClassChosen_ = kept.powerClassChosen;
  return true;
}

}  // namespace q6
