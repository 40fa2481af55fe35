/*
 * Turns the read EEPROM image into identity texts, configuration fields and calibration values.
 * DecodeEepromSettings changes nothing when CheckCompatibility fails; otherwise it fills Info,
 * shows the version in the status bar, runs DecodeConfiguration and copies seven calibration
 * words. Text words go through WordsAsText two characters at a time, each byte encoded by
 * AppendCharacter.
 */
#include "core/device/eeprom_map.h"
#include "core/shell/form1.h"

namespace q6 {
namespace {

// A character code as UTF-8; codes that name no character become U+FFFD.
void AppendCharacter(std::string& text, std::uint32_t code) {
  if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    // Example: byte 0xE4 becomes the two bytes 0xC3 0xA4.
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Two characters per word, low byte first, in ascending address order.
std::string WordsAsText(const EepImage& image, std::uint16_t first, int words) {
  std::string text;
  for (int i = 0; i < words; ++i) {
    const std::uint16_t word = EepWord(image, static_cast<std::uint16_t>(first + 2 * i));
    AppendCharacter(text, word & 0xFFU);
    AppendCharacter(text, word >> 8);
  }
  return text;
}

std::string ThreeDigits(std::uint16_t value) {
  std::string text = std::to_string(value);
  // Example: 7 becomes 007; values of three or more digits pass unchanged.
  return text.size() < 3 ? std::string(3 - text.size(), '0') + text : text;
}

}  // namespace

bool TForm1::DecodeEepromSettings() {
  if (!CheckCompatibility()) return false;
  Info.SoftwareMaterialNummer = EepWord(EepRData, eep::SoftwareMaterialNummer);
  Info.GeraeteNr = EepWord(EepRData, eep::Geraetenummer);
  Info.HardwareInfo = EepWord(EepRData, eep::HardwareInfo);

  // The product name is eight characters, the hardware info in decimal, one product character,
  // then -P, and three build digits only when a build number is set.
  std::string name = WordsAsText(EepRData, eep::MaterialNumberText, 4);
  name += std::to_string(Info.HardwareInfo);
  AppendCharacter(name, EepWord(EepRData, eep::ProductNameChar));
  name += "-P";
  if (Info.uCBuildNr != 0) name += ThreeDigits(Info.uCBuildNr);
  Info.SoftwarePName = name;
  Info.HardwareKennung = name;
  Info.SoftwarePDate = WordsAsText(EepRData, eep::ProductDateText, 5);
  Info.HardwareName = WordsAsText(EepRData, eep::ModelNameText, 4);
  frame.SbInfo.setPanelText(0, "Version: " + Info.SoftwarePName + " " + Info.HardwareName);
  DecodeConfiguration(EepRData);
  KalData.fGainUac = EepWord(EepRData, 0x0070);
  KalData.fOffsetUac = EepWord(EepRData, 0x0072);
  KalData.fGainIz = EepWord(EepRData, 0x0074);
  KalData.fOffsetIz = EepWord(EepRData, 0x0076);
  KalData.fGainUz = EepWord(EepRData, 0x0078);
  KalData.fOffsetUz = EepWord(EepRData, 0x007A);
  KalData.fGainPdc = EepWord(EepRData, 0x007C);
  return true;
}

}  // namespace q6
