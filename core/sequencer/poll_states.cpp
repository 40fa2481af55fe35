/*
 * The poll timer runs the dimmer link as a state machine on SioState. On each tick the current
 * state's handler runs. A request state sends a batch through the worker Ths and names the state
 * that waits for it. An answer state returns until link.RxDone is set and then goes back to state
 * 1, the log-on, whose check picks the next job from the request flags. So every job follows a
 * fresh log-on. Handlers stop the timer while they work and restart it afterwards.
 */
#include <algorithm>
#include <utility>

#include "core/device/error_memory.h"
#include "core/files/file_path.h"
#include "core/language/caption_rows.h"
#include "core/link/records.h"
#include "core/shell/form1.h"

namespace q6 {
namespace {

constexpr std::uint32_t kErrorMemoryLength = 1285;

}  // namespace

void TForm1::StopTimer() { frame.SPStimer.setEnabled(false); }

// Stopping first makes the next tick a full interval away, as a restarted timer does.
void TForm1::RestartTimer() {
  frame.SPStimer.setEnabled(false);
  frame.SPStimer.setEnabled(true);
}

// The callers pass as next the state that handles the reply, such as 2 after the log-on and 94
// after the EEPROM read.
void TForm1::StartBatch(std::uint32_t length, int next) {
  q6::StartBatch(link, *Ths, SioState, length, next);
}

// The settings, clock and calibration writes come through here; the reads and the RAM write call
// StartBatch without setting CheckEachEcho.
void TForm1::StartWriteBatch(std::uint32_t length, int next) {
  link.CheckEachEcho = true;
  StartBatch(length, next);
}

void TForm1::SPStimerTimer() {
  // A tick does nothing while an open port is busy transferring or logging on, or while a port is
  // still opening.
  if (link.PortOpen && (link.running || link.anmeldung)) return;
  if (link.PortOpening) return;
  // A network port's opening that has ended finishes state 0 first, its failure included, as a
  // local port's does within one tick.
  if (link.DataError && !openingPort_) {
    // State 8 waits for the settings write: its transfer broke off.
    writeBrokeOff_ = SioState == 8;
    // State 99 then runs ComFault on this same tick, through the switch below.
    SioState = 99;
  }
  // States without a case, such as 5 or 13, do nothing, so the machine stays where it is.
  switch (SioState) {
    case 0:
      OpenPort();
      break;
    case 1:
      LogOn();
      break;
    case 2:
      LogOnCheck();
      break;
    case 3:
      RamBlockRequest();
      break;
    case 4:
      RamBlockAnswer();
      break;
    case 7:
      EepWrite();
      break;
    case 8:
      EepWriteDone();
      break;
    case 9:
      ClockWrite();
      break;
    case 10:
      ClockWriteDone();
      break;
    case 11:
      ErrMemRead();
      break;
    case 12:
      ErrMemAnswer();
      break;
    case 19:
      KalWrite();
      break;
    case 20:
      KalWriteDone();
      break;
    case 21:
      RamWrite();
      break;
    case 22:
      RamWriteDone();
      break;
    case 91:
      HwIdRequest();
      break;
    case 92:
      HwIdAnswer();
      break;
    case 93:
      EepRead();
      break;
    case 94:
      EepReadAnswer();
      break;
    case 99:
      ComFault();
      break;
    default:
      break;
  }
}

// This can take more than one tick. The first call makes the worker, and a local port finishes
// within that call. For a network port the call returns with openingPort_ set, and a later tick,
// once PortOpening has cleared, skips the creation and checks the result. Success enables the data
// buttons and moves to the log-on in state 1.
void TForm1::OpenPort() {
  if (!openingPort_) {
    link.LogOnErrors = 0;
    // The old worker is dropped before the new one is made, so two never exist at once.
    Ths.reset();
    Ths = TSio::Create(link, platform_.ports.CreatePort(),
                       SioServices{.executor = platform_.executor,
                                   .messages = platform_.dialogs,
                                   .progressBars = transferBars_,
                                   .sioState = [this] { return SioState; },
                                   .pathSetup = FilePath(PathSetup),
                                   .accessDeniedHint = GetInfoString(kRowPortAccessDenied),
                                   .threading = platform_.sioThreading});
    if (!Ths) {
      GoOffline();
      platform_.dialogs.ShowMessage("       COM-Error! (" + link.PortName + ")    ");
      return;
    }
    // A network port opens while the ticks go on; the first tick after it has ends this state.
    openingPort_ = link.PortOpening;
    if (openingPort_) return;
  }
  openingPort_ = false;
  if (!link.PortOpen) {
    GoOffline();
    platform_.dialogs.ShowMessage("Error: " + link.PortName);
    return;
  }
  sio_active = true;
  comm.uC_send_bt.setEnabled(true);
  comm.uC_read_bt.setEnabled(true);
  pcClock.clk_bt.setEnabled(true);
  errmem.err_mem_read_bt.setEnabled(true);
  errmem.err_mem_clear_bt.setEnabled(true);
  SioState = 1;
}

void TForm1::LogOn() {
  StopTimer();
  std::fill_n(link.TxBuffer.begin(), kLogOnLength, std::uint8_t{0x00});
  std::fill_n(link.CheckMask.begin(), kLogOnLength, std::uint8_t{0});
  StartBatch(kLogOnLength, 2);
  RestartTimer();
}

// The flags are checked in fixed order, highest first. A read click sets both EepReadRequest and
// RamReadRequest, so 93 runs first. After EepReadAnswer clears its flag, the next log-on yields 3.
// With nothing requested the machine stays in state 2.
int TForm1::NextStateByPriority() const {
  if (HardwareTestRequest) return 91;
  if (EepReadRequest) return 93;
  if (KalibrierRequest) return 19;
  if (EepWriteRequest) return 7;
  if (TimeWriteRequest) return 9;
  if (ErrMemoryReadRequest) return 11;
  if (RamWriteRequest) return 21;
  if (RamReadRequest) return 3;
  return 2;
}

void TForm1::LogOnCheck() {
  if (!link.RxDone) return;
  keptPortUnproven_ = false;
  StopTimer();
  link.RxDone = false;
  const bool answered = std::all_of(link.RxBuffer.begin(), link.RxBuffer.begin() + kLogOnLength,
                                    [](std::uint8_t byte) { return byte == kLogOnAnswer; });
  if (answered) {
    SioState = NextStateByPriority();
  } else {
    // A good log-on does not forgive earlier failures: six in one connection end it.
    if (++link.LogOnErrors > kMaxSilentLogOnErrors) link.DataError = true;
    SioState = 1;
  }
  RestartTimer();
}

void TForm1::RamBlockRequest() {
  StopTimer();
  send_sio(link, *Ths, SioState, kSendReadRamBlock, kRamImageFirst, kRamImageWords, 0);
  RestartTimer();
}

void TForm1::RamBlockAnswer() {
  if (!link.RxDone) return;
  StopTimer();
  // RamReadRequest is not cleared here, so the block is read again after each log-on while nothing
  // of higher priority waits. A reply whose sum fails is simply dropped.
  if (RamBlockSumValid(link.RxBuffer, kRamImageWords)) {
    StoreRamReply();
    if (!frame.TsKalibrierung.enabled()) frame.TsKalibrierung.setEnabled(true);
  }
  SioState = 1;
  RestartTimer();
}

void TForm1::ErrMemRead() {
  send_sio(link, *Ths, SioState, kSendReadEepromWords, kErrorRingStart, kErrorRingWords, 0);
  send_sio(link, *Ths, SioState, kSendReadEepromWords, kErrorRingPointer, 1, kErrorRingWords);
  StartBatch(kErrorMemoryLength, 12);
}

void TForm1::ErrMemAnswer() {
  if (!link.RxDone) return;
  StopTimer();
  DecodeErrorMemory();
  link.RxDone = false;
  ErrMemoryReadRequest = false;
  RamReadRequest = true;
  errmem.err_mem_read_bt.setEnabled(true);
  comm.ProgressBar_EEP.setPosition(0);
  SioState = 1;
  RestartTimer();
}

void TForm1::RamWrite() {
  StopTimer();
  // Clamping keeps the loop inside RamSendData for a negative or too large length. For example, a
  // length of 5 sends slots 0 to 4 in a batch of 5 · kWriteSlot.
  const int count = std::clamp(RamSendDataLength, 0, static_cast<int>(RamSendData.size()));
  for (int i = 0; i < count; ++i) {
    const auto& entry = RamSendData[static_cast<std::size_t>(i)];
    send_sio(link, *Ths, SioState, kSendWriteRamWord, entry.address, entry.value,
             static_cast<std::uint16_t>(i));
  }
  // The length is cleared at once, so another pass through state 21 without a new QueueRamWrite
  // sends nothing.
  RamSendDataLength = 0;
  StartBatch(static_cast<std::uint32_t>(kWriteSlot * static_cast<std::size_t>(count)), 22);
  RestartTimer();
}

// Unlike the other answer states, this one does not wait on RxDone.
void TForm1::RamWriteDone() {
  StopTimer();
  RamWriteRequest = false;
  SioState = 1;
  if (!modes.BtResetZustand.enabled()) modes.BtResetZustand.setEnabled(true);
  if (modes.BtManuellSend.tag() == 1) {
    modes.BtManuellSend.setEnabled(true);
    modes.BtManuellSend.setTag(0);
  }
  // The clear completion resumes polling itself, once the dimmer has erased its ring.
  if (errmem.err_mem_clear_bt.tag() == 1) {
    ErrMemClearDone();
    return;
  }
  RestartTimer();
}

void TForm1::HwIdRequest() {
  StopTimer();
  link.TxBuffer[0] = kCmdIdentify;
  link.TxBuffer[1] = kFiller;
  link.CheckMask[0] = 1;
  link.CheckMask[1] = 0;
  StartBatch(2, 92);
  RestartTimer();
}

void TForm1::HwIdAnswer() {
  if (!link.RxDone) return;
  StopTimer();
  // For unsupported hardware, clicking the switch runs BtComActivateClick, which goes offline
  // because the communication is started.
  hw_old = !IsSupportedHardware(link.RxBuffer);
  SioState = 1;
  if (hw_old) {
    platform_.dialogs.ShowMessage(
        "Diese Hardware wird von der Oberfläche nicht unterstützt!\r\n"
        "Bitte benutzen Sie einer Visualisierung mit Softwarestand > 5.5");
    comm.BtComActivate.click();
    return;
  }
  ResetIndicators();
  link.RxDone = false;
  HardwareTestRequest = false;
  if (EepReadRequest) RestartTimer();
}

// keptPortUnproven_ is set when a switch-on starts at state 1 on a port that stayed open, and the
// first log-on reply clears it. So this retry happens at most once per switch-on.
void TForm1::ComFault() {
  // The kept port broke at its first use: it went away while offline (an adapter pulled, the
  // dimmer's port recreated). It is opened afresh once instead of reporting a fault.
  if (keptPortUnproven_ && link.PortFailed) {
    keptPortUnproven_ = false;
    link.DataError = false;
    SioState = 0;
    return;
  }
  // Only the settings write leaves edits behind that writing again must complete; a clock or
  // calibration write is simply started again.
  const bool writeBrokeOff = std::exchange(writeBrokeOff_, false);
  // The write image is kept before going offline so that the read after the next switch-on can
  // restore the edits through ResumeInterruptedWrite.
  if (writeBrokeOff) KeepInterruptedWrite();
  GoOffline();
  SioState = 1;
  if (writeBrokeOff) platform_.dialogs.ShowMessage(GetInfoString(kRowWriteBrokeOff));
}

void TForm1::TransferBars::setPosition(TransferBar bar, int position) {
  (bar == TransferBar::Ram ? comm_.ProgressBar_RAM : comm_.ProgressBar_EEP).setPosition(position);
}

}  // namespace q6
