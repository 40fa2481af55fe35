/*
 * Simulates a dimmer's RAM and EEPROM, both addressed by byte but held as words, plus a live part
 * that the wall clock advances. The configured fault may alter two identification words on read or
 * drop one EEPROM write. A write to the status command word or the state request word triggers
 * work, and a command is acknowledged by zeroing its word.
 */
#include "sim/dimmer.h"

#include <algorithm>

namespace q6::sim {
namespace {

using namespace std::chrono;

constexpr std::uint16_t kErrorRingPointer = 0x01FE;
constexpr std::uint16_t kErrorRingStart = 0x0200;

DeviceTime ClockFromSettingWords(const Ram& ram) {
  const auto word = [&](int i) {
    return ram[ram::kClockSetting / 2 + static_cast<std::size_t>(i)];
  };
  // The setting words, low word first: word 3 = 0x0018, word 2 = 0x0C1F, word 1 = 0x0017 and word
  // 0 = 0x3B3B give 2024-12-31 23:59:59.
  const year_month_day date{year{2000 + (word(3) & 0xFF)},
                            month{static_cast<unsigned>(word(2) >> 8)},
                            day{static_cast<unsigned>(word(2) & 0xFF)}};
  const auto time = hours{word(1) & 0xFF} + minutes{word(0) >> 8} + seconds{word(0) & 0xFF};
  return sys_days{date} + time;
}

}  // namespace

Dimmer::Dimmer(const EepromImage& eeprom, Fault fault, DeviceTime clock, Clock::time_point now)
    : eeprom_(eeprom), ram_(kRamWords), fault_(fault), live_(clock, now) {
  live_.advance(now, eeprom_, ram_);
}

void Dimmer::advance(Clock::time_point now) { live_.advance(now, eeprom_, ram_); }

// Halving the byte address makes an odd address read the same word as the even one before it:
// 0x0003 reads index 1, like 0x0002.
std::uint16_t Dimmer::ramWord(std::uint16_t address) const { return ram_[address / 2]; }

std::uint16_t Dimmer::eepromWord(std::uint16_t address) const {
  if (address == 0x0000 && fault_ == Fault::WrongId) return 0x0601;
  if (address == 0x0002 && fault_ == Fault::WrongProtocol) return 0x0402;
  const std::size_t index = address / 2;
  // Beyond the chip the bus reads as erased.
  return index < eeprom_.size() ? eeprom_[index] : 0xFFFF;
}

void Dimmer::writeRamWord(std::uint16_t address, std::uint16_t value, Clock::time_point now) {
  ram_[address / 2] = value;
  if (address == ram::kStatusSetBits) runStatusCommand(value, now);
  if (address == ram::kStateRequest) live_.requestState(value, now);
}

void Dimmer::writeEepromWord(std::uint16_t address, std::uint16_t value) {
  if (address == kLostWordAddress && fault_ == Fault::LostWord) return;
  const std::size_t index = address / 2;
  if (index < eeprom_.size()) eeprom_[index] = value;
}

void Dimmer::runStatusCommand(std::uint16_t bits, Clock::time_point now) {
  // Several bits in one word run in this order: clock, EEPROM, manual output, then error clearing.
  if (bits & status_set::kTakeClock) {
    const DeviceTime clock = ClockFromSettingWords(ram_);
    // A date such as month 13 or February 30 is not ok(), so the live clock keeps its time.
    if (year_month_day{floor<days>(clock)}.ok()) live_.setClock(clock);
  }
  if (bits & status_set::kTakeEeprom && onEepromTakenOver) onEepromTakenOver(eeprom_);
  if (bits & status_set::kTakeManual) {
    live_.setManualOutput(ram_[ram::kManualValues / 2], ram_[ram::kManualValues / 2 + 1]);
  }
  if (bits & status_set::kClearErrors) clearErrorMemory();
  // The firmware acknowledges a command by clearing its bits.
  ram_[ram::kStatusSetBits / 2] = 0;
  advance(now);
}

void Dimmer::clearErrorMemory() {
  eeprom_[kErrorRingPointer / 2] = 0;
  std::fill(eeprom_.begin() + kErrorRingStart / 2, eeprom_.end(), 0xFFFF);
}

}  // namespace q6::sim
