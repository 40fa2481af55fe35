#include "core/language/caption_rows.h"
#include "core/shell/form1.h"

namespace q6 {
namespace {
constexpr int kRowOffline = 198;
}  // namespace

int TForm1::FirstState() const { return sio_active && !link.PortFailed ? 1 : 0; }

void TForm1::BtComActivateClick() {
  if (sio_started) {
    // The port stays open, so switching on again logs on at once.
    GoOffline();
    return;
  }
  sio_started = true;
  StopTimer();
  link.RxDone = false;
  link.PortName = comm.CbComPort.text();
  link.DataError = false;
  SioState = FirstState();
  keptPortUnproven_ = SioState == 1;
  HardwareTestRequest = true;
  EepReadRequest = true;
  RamReadRequest = true;
  comm.BtComActivate.setCaption(GetInfoString(kRowComStop));
  frame.SPStimer.setEnabled(true);
}

void TForm1::CbComPortChange() {
  ShowPortTarget();
  if (comm.CbComPort.text() == link.PortName) return;
  StopTimer();
  ClosePortAndGoOffline();
}

void TForm1::ClosePortAndGoOffline() {
  link.RxDone = false;
  sio_active = false;
  sio_started = false;
  if (link.PortOpen) {
    link.PortOpen = false;
    // Stopping the worker ends a transfer under way as failed; that is the program's own doing,
    // not the dimmer's, so only a fault from before the stop is reported.
    const bool faultBeforeStop = link.DataError;
    Ths.reset();
    link.DataError = faultBeforeStop;
  }
  GoOffline();
}

void TForm1::ForgetConnections() {
  ClosePortAndGoOffline();
  // Also a worker whose port never opened, which going offline leaves for the next opening.
  Ths.reset();
  interruptedWrite_.reset();
  errmem.ErrMemClearTimer.setEnabled(false);
  errmem.err_mem_clear_bt.setTag(0);
}

void TForm1::uC_read_btClick() {
  comm.uC_read_bt.setEnabled(false);
  EepReadRequest = true;
  RamReadRequest = true;
  link.RxDone = false;
  StopTimer();
  SioState = FirstState();
  if (SioState == 0) link.PortName = comm.CbComPort.text();
  frame.SPStimer.setEnabled(true);
}

void TForm1::uC_send_btClick() {
  comm.uC_send_bt.setEnabled(false);
  link.RxDone = false;
  StopTimer();
  EepWriteRequest = true;
  RamReadRequest = false;
  SioState = FirstState();
  if (SioState == 0) link.PortName = ComPort;
  frame.SPStimer.setEnabled(true);
}

void TForm1::GoOffline() {
  StopTimer();
  // A network port still opening is given up: the next switch-on opens it afresh.
  if (openingPort_) {
    openingPort_ = false;
    Ths.reset();
  }
  EepSynchron = false;
  const bool report = link.DataError;
  sio_started = false;
  link.DataError = false;
  link.LogOnErrors = 0;
  RamReadRequest = false;
  RamWriteRequest = false;
  EepWriteRequest = false;
  TimeWriteRequest = false;
  ErrMemoryReadRequest = false;
  EepReadRequest = false;
  HardwareTestRequest = false;
  KalibrierRequest = false;
  Info.VersionsCheck = false;
  SioState = 1;
  ResetOfflineView();
  // Reported here only, and last: while the box is open the window is already offline with the
  // flag cleared, so nothing done meanwhile (a key, an accessibility action) shows it twice.
  if (report) platform_.dialogs.ShowMessage("       COM Data-Error!       ");
}

void TForm1::ResetOfflineView() {
  for (Button* button :
       {&comm.uC_read_bt, &comm.uC_send_bt, &errmem.err_mem_read_bt, &errmem.err_mem_clear_bt,
        &modes.BtWrKalUac, &modes.BtWrKalUz, &modes.BtWrKalPdc, &pcClock.clk_bt})
    button->setEnabled(false);
  modes.Memo1.clear();
  comm.BtComActivate.setCaption(GetInfoString(kRowComActivate));
  comm.ProgressBar_RAM.setPosition(0);
  comm.ProgressBar_EEP.setPosition(0);
  frame.SbInfo.setPanelText(0, "Version: ");
  CurrentRegime = 0;
  frame.SbZustand.setPanelText(0, GetInfoString(kRowOffline));
  for (Label* percent :
       {&live.PRedPoti, &live.PRedAnalog, &live.PRedUhr, &live.PRedSoll, &live.PRedIst})
    percent->setCaption("0 %");
  live.bhz_all.setCaption("0,0 h");
  live.bhz_dim.setCaption("0,0 h");
  live.LbBetriebsdauerAktuell.setCaption("00:00:00");
  live.uC_Zeit.setCaption("01.01.2000          00:00");
  config.EdGeraeteNr.setText("00000");
  for (CaptionedControl* marked : {static_cast<CaptionedControl*>(&config.CbSommerzeitkorrektur),
                                   static_cast<CaptionedControl*>(&config.RgLeistungsklasse),
                                   static_cast<CaptionedControl*>(&config.RgNetzSetup),
                                   static_cast<CaptionedControl*>(&config.RgVersion)})
    marked->setColor(colors::kPanel);
  Info.SoftwarePName.clear();
  Info.SoftwarePDate.clear();
  EepSynchron = false;
  ColorFields(colors::kInactiveCaption, colors::kInactiveCaption);
}

}  // namespace q6
