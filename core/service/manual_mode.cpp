/*
 * The mode buttons talk to the dimmer by queuing RAM writes. QueueRamWrite fills RamSendData and
 * sets RamWriteRequest, and the poll sends the list in state 21 when its priority is reached. A
 * state change is one write to 0x008E, and manual values go with the take-over value 16 at 0x006C.
 * Until the communication is switched on, each handler only shows a message.
 */
#include "core/device/memory_image.h"
#include "core/shell/form1.h"

namespace q6 {
namespace {

constexpr std::uint16_t kStateRequest = 0x008E;
constexpr std::uint16_t kStatusSetBits = 0x006C;
constexpr std::uint16_t kManualUac = 0x0090;
constexpr std::uint16_t kManualFreq = 0x0092;
constexpr std::uint16_t kManualUacRamp = 0x0094;
constexpr std::uint16_t kManualFreqRamp = 0x0096;
constexpr std::uint16_t kTakeOverManual = 16;
constexpr std::uint16_t kRequestNormal = 2;
constexpr std::uint16_t kRequestManual = 40;
constexpr std::uint16_t kRequestCalibration = 91;
constexpr std::uint16_t kRequestReset = 94;
constexpr std::uint16_t kRegimeManual = 40;

std::uint16_t Word(int value) { return static_cast<std::uint16_t>(value); }

}  // namespace

bool TForm1::IsCommStarted() {
  if (sio_started) return true;
  platform_.dialogs.ShowMessage(Msg.StartCommunication);
  return false;
}

void TForm1::QueueRamWrite(std::initializer_list<RamSendEntry> pairs) {
  // The timer stays stopped while the list fills, so no half-filled list goes out.
  StopTimer();
  // The list is copied from the start of RamSendData and replaces any list not yet sent.
  std::copy(pairs.begin(), pairs.end(), RamSendData.begin());
  RamSendDataLength = static_cast<int>(pairs.size());
  RamWriteRequest = true;
  frame.SPStimer.setEnabled(true);
}

void TForm1::QueueStateCommand(Button& button, std::uint16_t request) {
  // The button is enabled again at once; the write itself goes out on later ticks.
  button.setEnabled(false);
  QueueRamWrite({{kStateRequest, request}});
  button.setEnabled(true);
}

void TForm1::BtNormalModeClick() {
  if (IsCommStarted()) QueueStateCommand(modes.BtNormalMode, kRequestNormal);
}

void TForm1::BtResetZustandClick() {
  if (IsCommStarted()) QueueStateCommand(modes.BtResetZustand, kRequestReset);
}

void TForm1::BtKalibrierzustandClick() {
  if (!IsCommStarted()) return;
  Button& button = modes.BtKalibrierzustand;
  QueueStateCommand(button, button.tag() == 0 ? kRequestCalibration : kRequestNormal);
}

void TForm1::BtManuellModeClick() {
  if (!IsCommStarted()) return;
  Button& button = modes.BtManuellMode;
  button.setEnabled(false);
  // The voltage word is in tenths, and the integer division truncates. So 2305 shows as 230, and a
  // later send writes 230·10 = 2300.
  const int uac = RamWord(RamRData, kManualUac) / 10;
  const int freq = RamWord(RamRData, kManualFreq);
  if (button.tag() == 0) {
    modes.UdUacManuell.setValue(uac);
    modes.UdFreqManuell.setValue(freq);
    modes.UdTimeUacManuell.setValue(RamWord(RamRData, kManualUacRamp));
    modes.UdTimeFreqManuell.setValue(RamWord(RamRData, kManualFreqRamp));
    // Entering puts the take-over before the state request in one list, so both go out in the same
    // batch, in that order.
    QueueRamWrite({{kStatusSetBits, kTakeOverManual}, {kStateRequest, kRequestManual}});
    modes.BtManuellSend.setEnabled(true);
  } else {
    // Leaving shows what the dimmer ran with, also where the up-downs could not reach it.
    modes.UdUacManuell.showNumber(uac);
    modes.UdFreqManuell.showNumber(freq);
    QueueRamWrite({{kStateRequest, kRequestNormal}});
    modes.BtManuellSend.setEnabled(false);
  }
  button.setEnabled(true);
}

void TForm1::BtManuellSendClick() {
  if (!IsCommStarted()) return;
  if (CurrentRegime != kRegimeManual) {
    platform_.dialogs.ShowMessage("Bitte erst Zustand Manuell aktivieren");
    return;
  }
  modes.BtManuellSend.setEnabled(false);
  // Tag 1 lets RamWriteDone enable this button again once the values are written.
  modes.BtManuellSend.setTag(1);
  QueueRamWrite({{kManualUac, Word(modes.UdUacManuell.value() * 10)},
                 {kManualFreq, Word(modes.UdFreqManuell.value())},
                 {kManualUacRamp, Word(modes.UdTimeUacManuell.value())},
                 {kManualFreqRamp, Word(modes.UdTimeFreqManuell.value())},
                 {kStatusSetBits, kTakeOverManual}});
}

}  // namespace q6
