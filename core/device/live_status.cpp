/*
 * Refreshes the live, measurement, mode and development pages from the last RAM image.
 * ShowLiveStatus writes 35 value fields through QuantityText, then the power-reduction captions,
 * the dimmer clock, the operating hours, 11 lamps taken from bits of two status words, the dim
 * phase LEDs and the state text. It then stores CurrentRegime and keeps in the tags of the
 * calibration and manual buttons which mode the page shows. ColorFields recolours all captioned
 * indicators and input fields, and ResetIndicators uses it with the neutral colours.
 */
#include <array>

#include "core/device/dimmer_clock.h"
#include "core/device/live_format.h"
#include "core/device/live_quantity.h"
#include "core/device/operating_state.h"
#include "core/device/ram_map.h"
#include "core/shell/form1.h"

namespace q6 {
namespace {

constexpr Rgb kModeHighlight{255, 255, 128};
// Regime numbers of the two modes whose buttons this view tracks through their tags.
constexpr std::uint16_t kRegimeManual = 40;
constexpr std::uint16_t kRegimeCalibration = 91;

// Tenths show whole, or with one decimal.
enum class Shown { Whole, OneDecimal };

struct Reading {
  Edit& field;
  Quantity quantity;
  Shown shown = Shown::Whole;
};

struct Lamp {
  Indicator& indicator;
  std::uint16_t address;
  int bit;
  Rgb lit;
};

// Two words form one 32-bit count, high word first: high 1 and low 16 give 65552.
std::uint32_t Seconds(const RamImage& image, std::uint16_t high, std::uint16_t low) {
  return static_cast<std::uint32_t>(RamWord(image, high)) << 16 | RamWord(image, low);
}

}  // namespace

void TForm1::ShowLiveStatus() {
  const auto word = [this](std::uint16_t address) { return RamWord(RamRData, address); };
  // Read once, so every field and hour count uses the same separator.
  const char decimal = platform_.locale.decimalSeparator();

  namespace r = ram;
  namespace q = quantity;
  using enum Scale;
  constexpr Shown decimals = Shown::OneDecimal;
  const std::array<Reading, 35> readings = {{
      {measure.EdUAcSollSps, q::UAcSollSps},
      {measure.EdUac, q::UAcIst},
      {measure.EdFreqSoll, q::FreqSoll},
      {measure.EdFreqIst, q::FreqIst},
      {measure.EdKkTemp1, q::Temp1},
      {measure.EdKkTemp2, q::Temp2},
      {measure.EdPDc, q::PDc},
      {measure.EdIdc, q::Idc, decimals},
      {measure.EdUz, q::Uz},
      {modes.EdUacAnzeige, q::UAcIst, decimals},
      {modes.EdUzAnzeige, q::Uz, decimals},
      {modes.EdPdcAnzeige, q::PDc},
      {develop.EdEwUacSoll, q::UAcSoll},
      {develop.EdEwFreqSoll, {r::Taktuebergabe, Period}},
      {develop.EdEwUacIst, q::UAcIst},
      {develop.EdEwFIst, q::FreqIst},
      {develop.EdEwUzIst, q::Uz},
      {develop.EdEwPdcIst, q::PDc},
      {develop.EdEwIz, q::Idc, decimals},
      {develop.EdEwTemp1, q::Temp1},
      {develop.EdEwTemp2, q::Temp2},
      {develop.EdEwUacSollSps, q::UAcSollSps},
      {develop.EdEwUacRampe, {r::UAcSollRampe, Tenths}},
      {develop.EdEwUAcGrenzP, {r::UGrenzLeistung, Tenths}},
      {develop.EdEwUAcGrenzTemp, {r::UGrenzTemp, Tenths}},
      {develop.EdEwUacSoll1, q::UAcSoll},
      {develop.EdEwFreqSps, {r::TaktSollSps, Period}},
      {develop.EdEwFreqRampe, {r::TaktSollRampe, Period}},
      {develop.EdEwFreqGrenzP, {r::TaktGrenzLeistung, Period}},
      {develop.EdEwFreqGrenzTemp, {r::TaktGrenzTemp, Period}},
      {develop.EdEwFreqSoll1, {r::Taktuebergabe, Period}},
      {develop.EdEwPRedUhr, {r::PRedUhr, Integer}},
      {develop.EdEwPRedPoti, {r::PRedPoti, Integer}},
      {develop.EdEwPRedAn10V, {r::PRedAn10V, Integer}},
      {develop.EdEwPRedVorgabe, {r::PRedSps, Integer}},
  }};
  // Shown matters only for Tenths; signed tenths always get one decimal, and Period fields ignore
  // it.
  for (const auto& [field, quantity, shown] : readings)
    field.setText(
        QuantityText(quantity.scale, shown == Shown::OneDecimal, word(quantity.address), decimal));

  live.PRedSoll.setCaption(Percent(word(r::PRedSoll)));
  // The shown actual reduction is derived from both the actual and the set word.
  live.PRedIst.setCaption(Percent(ShownPowerReduction(word(r::PRedIst), word(r::PRedSoll))));
  live.PRedUhr.setCaption(Percent(word(r::PRedUhr)));
  live.PRedAnalog.setCaption(Percent(word(r::PRedAn10V)));
  live.PRedPoti.setCaption(Percent(word(r::PRedPoti)));

  const DimmerTime clock =
      DimmerTimeFromWords(word(r::MinSec), word(r::DaysHour), word(r::MonthsDate), word(r::Year));
  live.uC_Zeit.setCaption(DimmerTimeText(clock));
  // The clock turns the invalid colour when DimmerClockDeviates finds it apart from the PC's
  // current time.
  live.uC_Zeit.setFontColor(DimmerClockDeviates(clock, platform_.clock.now()) ? colors::kInvalid
                                                                              : colors::kText);
  live.LbBetriebsdauerAktuell.setCaption(Duration(word(r::EinbrennTimer)));
  live.bhz_all.setCaption(
      OperatingHours(Seconds(RamRData, r::BhzGesamtHigh, r::BhzGesamtLow), decimal));
  live.bhz_dim.setCaption(
      OperatingHours(Seconds(RamRData, r::BhzGedimmtHigh, r::BhzGedimmtLow), decimal));

  const std::array<Lamp, 11> lamps = {{
      {live.LedGreen, r::AnzeigeBits, 0, colors::kLitGreen},
      {live.LedYellow, r::AnzeigeBits, 1, colors::kLitYellow},
      {live.LedRed, r::AnzeigeBits, 2, colors::kLitRed},
      {live.LedDimmOff, r::InfoBits, 0, colors::kLitGreen},
      {live.LedUhr, r::InfoBits, 1, colors::kLitGreen},
      {live.LedPoti, r::InfoBits, 2, colors::kLitGreen},
      {live.LedAnalog, r::InfoBits, 3, colors::kLitGreen},
      {live.LedTempBegr, r::InfoBits, 8, colors::kLitGreen},
      {live.LedOverload, r::InfoBits, 9, colors::kLitYellow},
      {develop.Shape10, r::AnzeigeBits, 9, colors::kLitYellow},
      {develop.Shape9, r::AnzeigeBits, 10, colors::kLitYellow},
  }};
  // Example: InfoBits 0x0302 lights LedUhr, LedTempBegr and LedOverload, from bits 1, 8 and 9.
  for (const auto& [indicator, address, bit, lit] : lamps)
    indicator.setColor((word(address) >> bit) & 1U ? lit : colors::kUnlit);
  ShowDimPhase(word(r::DimZone));

  CurrentRegime = word(r::Regime);
  frame.SbZustand.setPanelText(
      0, OperatingStateText(CurrentRegime, word(r::RegimeStart), word(r::AnzeigeBits),
                            word(r::InfoBits), [this](int row) { return GetInfoString(row); }));

  Button& calibration = modes.BtKalibrierzustand;
  // The tag ends as 1 exactly when the regime is 91, so the caption, highlight and three
  // calibration write buttons follow the dimmer on every refresh.
  if (CurrentRegime == kRegimeCalibration)
    calibration.setTag(1);
  else if (calibration.tag() == 1)
    calibration.setTag(0);
  const bool calibrating = calibration.tag() == 1;
  calibration.setCaption(calibrating ? "Ende Kalibrierung" : "Start Kalibrierung");
  modes.GroupBox9.setColor(calibrating ? kModeHighlight : colors::kPanel);
  for (Button* button : {&modes.BtWrKalUac, &modes.BtWrKalUz, &modes.BtWrKalPdc})
    button->setEnabled(calibrating);

  // Only a change of the manual state acts, so a send in progress keeps its button state.
  Button& manual = modes.BtManuellMode;
  if (CurrentRegime == kRegimeManual && manual.tag() == 0) {
    manual.setTag(1);
    modes.BtManuellSend.setEnabled(true);
    manual.setCaption("Ende Manueller Modus");
    modes.GroupBox7.setColor(kModeHighlight);
  } else if (CurrentRegime != kRegimeManual && manual.tag() == 1) {
    manual.setTag(0);
    manual.setCaption("Manueller Modus");
    modes.BtManuellSend.setEnabled(false);
    modes.GroupBox7.setColor(colors::kPanel);
  }
}

// Example: zone 2 lights LED 1, zone 6 LED 5, zones 0 and 8 LED 3, zones 4 and 9 LED 7; any other
// zone, such as 10, lights none.
void TForm1::ShowDimPhase(std::uint16_t dimZone) {
  // Zones 1..3 and 5..7 are the periods of the two profiles; 0/8 and 4/9 their ends.
  int lit = -1;
  if ((dimZone >= 1 && dimZone <= 3) || (dimZone >= 5 && dimZone <= 7)) lit = dimZone - 1;
  if (dimZone == 0 || dimZone == 8) lit = 3;
  if (dimZone == 4 || dimZone == 9) lit = 7;
  const auto leds = live.phaseLeds();
  for (int i = 0; i < static_cast<int>(leds.size()); ++i)
    leds[static_cast<std::size_t>(i)]->setColor(i == lit ? colors::kLitGreen : colors::kUnlit);
}

// Puts every captioned indicator back to the panel colour and every input field to the window
// colour.
void TForm1::ResetIndicators() { ColorFields(colors::kPanel, colors::kWindow); }

// Captioned controls of any other kind keep their colour.
void TForm1::ColorFields(Rgb indicators, Rgb fields) {
  for (CaptionedControl* captioned : captionedControls()) {
    const ControlKind kind = captioned->kind();
    if (kind == ControlKind::Indicator)
      captioned->setColor(indicators);
    else if (kind == ControlKind::Edit || kind == ControlKind::SpinField ||
             kind == ControlKind::TimeField)
      captioned->setColor(fields);
  }
}

}  // namespace q6
