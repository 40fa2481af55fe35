#include "core/files/file_path.h"
#include "core/shell/form1.h"

namespace q6 {
namespace {
constexpr std::size_t kPortPanel = 1;
}  // namespace

void TForm1::MpPortZuordnungClick() {
  portForm_.Open(FilePath(PathSetup), comm.CbComPort.text());
  platform_.dialogs.ShowModal(portForm_);
}

void TForm1::PortEntryChanged(const std::string& portName) {
  ShowPortTarget();
  // The open port still leads where its entry led when it was opened, and one being opened goes
  // where its entry led when the opening began.
  if (portName == link.PortName && (sio_active || openingPort_)) {
    StopTimer();
    ClosePortAndGoOffline();
  }
}

void TForm1::ShowPortTarget() {
  // Before the folders are made there is nothing to look up.
  if (PathSetup.empty()) return;
  const std::string portName = comm.CbComPort.text();
  frame.SbInfo.setPanelText(kPortPanel,
                            portName + " → " + portForm_.TargetText(FilePath(PathSetup), portName));
}

}  // namespace q6
