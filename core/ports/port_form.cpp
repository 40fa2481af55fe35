/*
 * Runs the window that assigns port names to devices or network addresses. The constructor builds
 * the controls and wires each event to a handler. Open fills the window from pathSetup_ and the
 * device list. Then the user picks a port in the combo box or the grid and edits its entry in the
 * fields. The device field drives the round-trip meter, and the timeout field drives the
 * silent-dimmer wait label. Assigning or removing goes through WritePortEntry or RemovePortEntry,
 * and Report refreshes the grid and raises OnEntryChanged. pathSetup_ and devices_ are shared by
 * all handlers, so Open must run before any handler that reads an entry.
 */
#include "core/ports/port_form.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "core/device/live_format.h"
#include "core/link/network_address.h"
#include "core/ports/port_input.h"
#include "core/sequencer/communication_controls.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The widest column last, where the window's width goes.
constexpr std::array kDeviceHeadings = {269, 271, 270};
constexpr std::array kPortHeadings = {282, 284, 283};
// Rows of the text table that text_ looks up for the cell texts and messages below.
constexpr int kRowNoDevices = 272;
constexpr int kRowBuiltIn = 285;
constexpr int kRowSimulated = 286;
constexpr int kRowUnreadable = 287;
constexpr int kRowNoDevice = 289;
constexpr int kRowBadNetworkAddress = 290;
constexpr int kRowBadDevice = 291;
constexpr int kRowBadReadTimeout = 292;
constexpr int kRowSimulatorRunning = 293;
constexpr int kRowNotSaved = 294;
constexpr int kRowMeasuring = 295;
constexpr int kRowRoundTrip = 296;
constexpr int kRowProposal = 297;
constexpr int kRowNoConnection = 298;
constexpr int kRowSilentDimmer = 299;

}  // namespace

// Members start in the header's order: the controls first, then platform_, text_ and meter_. All
// of them are ready when the body calls ShowTexts.
TPortForm::TPortForm(PlatformServices& platform, TextLookup text)
    : Form("PortForm", "COM-Ports zuordnen", 760, 660),
      GbGeraete(add<GroupBox>("GbGeraete", "Gefundene serielle Geräte")),
      StgGeraete(add<Grid>("StgGeraete", 2, 3)),
      BtSuchen(add<Button>("BtSuchen", "Neu suchen")),
      GbZuordnung(add<GroupBox>("GbZuordnung", "Zuordnung")),
      LbComName(add<Label>("LbComName", "COM-Port:")),
      CbComName(add<ComboBox>("CbComName", ComPortNames(), 0)),
      LbGeraet(add<Label>("LbGeraet", "Gerät oder Netzadresse:")),
      EdGeraet(add<Edit>("EdGeraet")),
      LbLeseTimeout(add<Label>("LbLeseTimeout", "Lese-Timeout [ms]:")),
      EdLeseTimeout(add<Edit>("EdLeseTimeout")),
      BtMessen(add<Button>("BtMessen", "Umlaufzeit messen")),
      LbMessung(add<Label>("LbMessung")),
      LbWartezeit(add<Label>("LbWartezeit")),
      BtZuordnen(add<Button>("BtZuordnen", "Zuordnen")),
      BtEntfernen(add<Button>("BtEntfernen", "Zuordnung entfernen")),
      GbPorts(add<GroupBox>("GbPorts", "Aktuelle Zuordnungen")),
      StgPorts(add<Grid>("StgPorts", 1 + kComPortCount, 3)),
      BtSchliessen(add<Button>("BtSchliessen", "Schließen")),
      platform_(platform),
      text_(std::move(text)),
      meter_(platform.network, platform.executor) {
  nameAfter(StgGeraete.name(), {GbGeraete.name()});
  nameAfter(StgPorts.name(), {GbPorts.name()});
  // Each handler captures this, so the controls' events call back into this form.
  BtSuchen.OnClick.attach([this] { BtSuchenClick(); });
  StgGeraete.OnSelectCell.attach([this] { StgGeraeteSelectCell(); });
  CbComName.OnChange.attach([this] { CbComNameChange(); });
  StgPorts.OnSelectCell.attach([this] { StgPortsSelectCell(); });
  EdGeraet.OnChange.attach([this] { EdGeraetChange(); });
  EdLeseTimeout.OnChange.attach([this] { EdLeseTimeoutChange(); });
  BtMessen.OnClick.attach([this] { BtMessenClick(); });
  BtZuordnen.OnClick.attach([this] { BtZuordnenClick(); });
  BtEntfernen.OnClick.attach([this] { BtEntfernenClick(); });
  BtSchliessen.OnClick.attach([this] { BtSchliessenClick(); });
  // Stays disabled until EdGeraetChange finds a network address in the device field.
  BtMessen.setEnabled(false);
  // pathSetup_ is still empty here, so ShowTexts fills the headings and the device grid but skips
  // the assignments. devices_ is also empty, so the grid shows the no-devices row.
  ShowTexts();
  setVisible(false);
}

// Stopping first means a result from an earlier opening is dropped. pathSetup_ must be set before
// ShowAssignments and LoadEntry read entries under it.
void TPortForm::Open(const fs::path& pathSetup, const std::string& portName) {
  meter_.Stop();
  pathSetup_ = pathSetup;
  LbMessung.setCaption({});
  BtSuchenClick();
  ShowAssignments();
  // ComPortItemIndex gives 0 for an unreadable name, so COM1 is chosen then. The index is set
  // before LoadEntry, which reads CbComName.text().
  CbComName.setItemIndex(ComPortItemIndex(portName));
  LoadEntry();
}

std::string TPortForm::TargetText(const fs::path& pathSetup, const std::string& portName) const {
  return TargetText(DescribePort(pathSetup, portName));
}

// Built-in and simulated ports show the device with a marker text, and an unreadable entry shows
// only its text. File and Link entries fall through to the plain device string.
std::string TPortForm::TargetText(const PortAssignment& assignment) const {
  switch (assignment.kind) {
    case PortAssignment::Kind::BuiltIn:
      return assignment.device + " " + text_(kRowBuiltIn);
    case PortAssignment::Kind::SimulatedDimmer:
      return assignment.device + " " + text_(kRowSimulated);
    case PortAssignment::Kind::Unreadable:
      return text_(kRowUnreadable);
    case PortAssignment::Kind::File:
    case PortAssignment::Kind::Link:
      break;
  }
  return assignment.device;
}

// Row 0 of each grid holds the headings, then the rows are redrawn in the current language.
// EdLeseTimeoutChange rebuilds the wait label from the timeout field.
void TPortForm::ShowTexts() {
  for (std::size_t column = 0; column < kDeviceHeadings.size(); ++column)
    StgGeraete.setCell(static_cast<int>(column), 0, text_(kDeviceHeadings[column]));
  for (std::size_t column = 0; column < kPortHeadings.size(); ++column)
    StgPorts.setCell(static_cast<int>(column), 0, text_(kPortHeadings[column]));
  ShowDevices();
  if (!pathSetup_.empty()) ShowAssignments();
  EdLeseTimeoutChange();
}

void TPortForm::BtSuchenClick() {
  devices_ = platform_.devices.List();
  ShowDevices();
}

void TPortForm::ShowDevices() {
  // One heading row plus one row per device, and at least one row for the no-devices message. For
  // example, 0 devices gives 2 rows and 3 devices give 4.
  StgGeraete.setSize(1 + static_cast<int>(std::max<std::size_t>(devices_.size(), 1)), 3);
  if (devices_.empty()) {
    StgGeraete.setCell(0, 1, text_(kRowNoDevices));
    // Columns 1 and 2 are cleared so the row shows no text left from an earlier list.
    StgGeraete.setCell(1, 1, {});
    StgGeraete.setCell(2, 1, {});
    return;
  }
  for (std::size_t i = 0; i < devices_.size(); ++i) {
    const auto row = static_cast<int>(i) + 1;
    StgGeraete.setCell(0, row, devices_[i].path);
    StgGeraete.setCell(1, row, devices_[i].description);
    StgGeraete.setCell(2, row, devices_[i].stableName);
  }
}

void TPortForm::StgGeraeteSelectCell() {
  // Grid row 0 is the heading, so row 1 maps to devices_[0]. The heading or a row past the list
  // changes nothing.
  const int index = StgGeraete.row() - 1;
  if (index < 0 || index >= static_cast<int>(devices_.size())) return;
  const SerialDevice& device = devices_[static_cast<std::size_t>(index)];
  // The stable name still leads to the adapter after it has been plugged in elsewhere.
  EdGeraet.setText(device.stableName.empty() ? device.path : device.stableName);
}

void TPortForm::ShowAssignments() {
  const std::vector<std::string> names = ComPortNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto row = static_cast<int>(i) + 1;
    // An entry's readTimeout of 0 stands for a real port's timeout and shows as kReadTimeoutMin.
    // Other values are clamped into the link's range, the same rule SilentDimmerWait applies.
    const PortAssignment assignment = DescribePort(pathSetup_, names[i]);
    // What the link waits for each answer byte on that port.
    const int wait = assignment.readTimeout == 0
                         ? kReadTimeoutMin
                         : std::clamp(assignment.readTimeout, kReadTimeoutMin, kReadTimeoutMax);
    StgPorts.setCell(0, row, names[i]);
    StgPorts.setCell(1, row, std::to_string(wait));
    StgPorts.setCell(2, row, TargetText(assignment));
  }
}

void TPortForm::CbComNameChange() {
  // Combo index 0 is COM1 on grid row 1, so the grid selection follows the combo box. Removing is
  // refused for built-in ports.
  StgPorts.setRow(CbComName.itemIndex() + 1);
  const auto kind = DescribePort(pathSetup_, CbComName.text()).kind;
  BtEntfernen.setEnabled(kind != PortAssignment::Kind::BuiltIn);
}

void TPortForm::StgPortsSelectCell() {
  // A click on the heading row selects no port.
  if (StgPorts.row() < 1) return;
  CbComName.setItemIndex(StgPorts.row() - 1);
  LoadEntry();
}

// The chosen port's entry into the fields, to be changed and assigned again.
void TPortForm::LoadEntry() {
  // The grid row and the remove button follow the port first.
  CbComNameChange();
  const PortAssignment assignment = DescribePort(pathSetup_, CbComName.text());
  // Built-in and unreadable ports load as empty fields. A readTimeout of 0 also leaves the timeout
  // field empty, which ReadTimeoutInput reads back as 0.
  const bool entry = assignment.kind != PortAssignment::Kind::BuiltIn &&
                     assignment.kind != PortAssignment::Kind::Unreadable;
  EdGeraet.setText(entry ? assignment.device : std::string{});
  EdLeseTimeout.setText(entry && assignment.readTimeout > 0 ? std::to_string(assignment.readTimeout)
                                                            : std::string{});
}

void TPortForm::EdGeraetChange() {
  // A measurement belongs to the address it was started for.
  meter_.Stop();
  LbMessung.setCaption({});
  // Enabled only when the trimmed text parses as a network address.
  BtMessen.setEnabled(NetworkAddressInput(EdGeraet.text()).has_value());
}

void TPortForm::EdLeseTimeoutChange() {
  const auto timeout = ReadTimeoutInput(EdLeseTimeout.text());
  // Text that is not a valid timeout clears the label. An empty field reads as 0 and still shows
  // the wait for a real port.
  if (!timeout) {
    LbWartezeit.setCaption({});
    return;
  }
  // Milliseconds are rounded half up to tenths of a second. For example, 12345 ms gives (12345 +
  // 50) / 100 = 123, shown as 12.3 s.
  const int tenths = (SilentDimmerWait(*timeout) + 50) / 100;
  LbWartezeit.setCaption(text_(kRowSilentDimmer) +
                         TenthsOneDecimal(tenths, platform_.locale.decimalSeparator()) + " s");
}

void TPortForm::BtMessenClick() {
  const auto address = NetworkAddressInput(EdGeraet.text());
  if (!address) return;
  // The button stays disabled until ShowMeasurement runs. Start itself stops any earlier
  // measurement.
  BtMessen.setEnabled(false);
  LbMessung.setCaption(text_(kRowMeasuring));
  meter_.Start(*address, [this](const RoundTrip& result) { ShowMeasurement(result); });
}

// Runs on the user-interface thread through the executor, and only for a measurement not stopped
// since. A failure shows the system error number. A success writes the proposed timeout into the
// field.
void TPortForm::ShowMeasurement(const RoundTrip& result) {
  BtMessen.setEnabled(true);
  if (!result.milliseconds) {
    LbMessung.setCaption(text_(kRowNoConnection) + std::to_string(result.error));
    return;
  }
  const int proposal = ProposedReadTimeout(*result.milliseconds);
  EdLeseTimeout.setText(std::to_string(proposal));
  LbMessung.setCaption(text_(kRowRoundTrip) + std::to_string(*result.milliseconds) + " ms, " +
                       text_(kRowProposal) + std::to_string(proposal) + " ms");
}

void TPortForm::BtZuordnenClick() {
  const PortInput input = ReadPortInput(EdGeraet.text(), EdLeseTimeout.text());
  // Each fault shows its message and writes nothing. Only Fault::None reaches WritePortEntry, with
  // the trimmed device.
  switch (input.fault) {
    case PortInput::Fault::None:
      break;
    case PortInput::Fault::NoDevice:
      platform_.dialogs.ShowMessage(text_(kRowNoDevice));
      return;
    case PortInput::Fault::BadNetworkAddress:
      platform_.dialogs.ShowMessage(text_(kRowBadNetworkAddress) + ": " + input.entry.device);
      return;
    case PortInput::Fault::BadDevice:
      platform_.dialogs.ShowMessage(text_(kRowBadDevice) + ": " + input.entry.device);
      return;
    case PortInput::Fault::BadReadTimeout:
      platform_.dialogs.ShowMessage(text_(kRowBadReadTimeout) + ": " + EdLeseTimeout.text());
      return;
  }
  // DevicePresent is handed in so the entry code can check the device without knowing this window.
  Report(WritePortEntry(pathSetup_, CbComName.text(), input.entry,
                        [this](const std::string& device) { return DevicePresent(device); }));
}

void TPortForm::BtEntfernenClick() {
  const PortEntryChange change =
      RemovePortEntry(pathSetup_, CbComName.text(),
                      [this](const std::string& device) { return DevicePresent(device); });
  Report(change);
  // After a removal the fields are reloaded to show what the port leads to now.
  if (change.outcome == PortEntryChange::Outcome::Done) LoadEntry();
}

void TPortForm::Report(const PortEntryChange& change) {
  // On success the grid and remove button are refreshed, and OnEntryChanged tells the main window.
  // The main window updates its status bar and closes the port if that port is open or opening.
  const std::string port = CbComName.text();
  switch (change.outcome) {
    case PortEntryChange::Outcome::Done:
      ShowAssignments();
      CbComNameChange();
      OnEntryChanged(port);
      return;
    case PortEntryChange::Outcome::SimulatorRunning:
      platform_.dialogs.ShowMessage(text_(kRowSimulatorRunning) + ": " + port + " → " +
                                    change.detail);
      return;
    case PortEntryChange::Outcome::Failed:
      platform_.dialogs.ShowMessage(text_(kRowNotSaved) + ": " + change.detail);
      return;
  }
}

bool TPortForm::DevicePresent(const std::string& device) {
  // A network address counts as present when a connection succeeds within 1 s. `never` stays
  // false, so only that limit ends the attempt.
  if (const auto address = ParseNetworkAddress(device)) {
    // A simulated dimmer serves on this PC: its port takes the connection at once or refuses it.
    const std::atomic<bool> never{false};
    return platform_.network.Connect(*address, 1s, never).time.has_value();
  }
  std::error_code error;
  // The error_code form keeps a failing check from throwing; any error counts as absent.
  return fs::exists(device, error);
}

void TPortForm::BtSchliessenClick() {
  // Stopped before hiding, so no measurement result reaches the closed window.
  meter_.Stop();
  setVisible(false);
}

}  // namespace q6
