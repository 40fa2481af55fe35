#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/link/port_entries.h"
#include "core/link/serial_devices.h"
#include "core/ports/round_trip.h"
#include "core/shell/platform_services.h"
#include "core/widgets/controls.h"
#include "core/widgets/form.h"
#include "core/widgets/grid.h"

namespace q6 {

// The window that assigns the port choice's names "COM1" … "COM32" to devices and network
// addresses: the serial devices there now, the entry of one port, and where every port leads.
// Its entries are the files `<PathSetup>/ports/COMn` that opening a port reads.
class TPortForm : public Form {
 public:
  // The text of a row of the text table in the program's language.
  using TextLookup = std::function<std::string(int row)>;

  TPortForm(PlatformServices& platform, TextLookup text);

  // Fills the window before it is shown: the devices there now, every port's assignment, and
  // the entry of `portName` ready to be changed.
  void Open(const std::filesystem::path& pathSetup, const std::string& portName);
  // Where `portName` leads, as the window and the main window's status bar tell it.
  std::string TargetText(const std::filesystem::path& pathSetup, const std::string& portName) const;
  // The texts that are no caption, again in the program's language.
  void ShowTexts();

  void BtSuchenClick();
  void StgGeraeteSelectCell();
  void CbComNameChange();
  void StgPortsSelectCell();
  void EdGeraetChange();
  void EdLeseTimeoutChange();
  void BtMessenClick();
  void BtZuordnenClick();
  void BtEntfernenClick();
  void BtSchliessenClick();

  // The entry of the named port has been written or removed.
  Event<std::string> OnEntryChanged;

  GroupBox& GbGeraete;
  Grid& StgGeraete;
  Button& BtSuchen;
  GroupBox& GbZuordnung;
  Label& LbComName;
  ComboBox& CbComName;
  Label& LbGeraet;
  Edit& EdGeraet;
  Label& LbLeseTimeout;
  Edit& EdLeseTimeout;
  Button& BtMessen;
  Label& LbMessung;
  Label& LbWartezeit;
  Button& BtZuordnen;
  Button& BtEntfernen;
  GroupBox& GbPorts;
  Grid& StgPorts;
  Button& BtSchliessen;

 private:
  std::string TargetText(const PortAssignment& assignment) const;
  void ShowDevices();
  void ShowAssignments();
  void LoadEntry();
  void ShowMeasurement(const RoundTrip& result);
  void Report(const PortEntryChange& change);
  bool DevicePresent(const std::string& device);

  PlatformServices& platform_;
  TextLookup text_;
  RoundTripMeter meter_;
  std::filesystem::path pathSetup_;
  std::vector<SerialDevice> devices_;
};

}  // namespace q6
