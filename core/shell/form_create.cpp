/*
 * Starts and shuts down the main window. FormCreate scales the window, sets the start-up access
 * level, takes the folders from the platform, makes sure the setup folder exists, and loads the
 * program settings, writing the defaults when there is no file or a damaged one. It then loads the
 * material numbers and fills the offline view, the memory tables and the error grid.
 * FormCloseQuery saves the settings and closes the port. ScaleToPixelDensity and Button1Click only
 * write sizes into the test memo.
 */
#include <filesystem>

#include "core/files/file_path.h"
#include "core/files/material_number_file.h"
#include "core/shell/folders.h"
#include "core/shell/form1.h"
#include "core/shell/scaling.h"

namespace q6 {

void TForm1::FormCreate() {
  ScaleToPixelDensity();
  fs = TFormatSettings{};

  InitAccessLevel();

  // The folders must be set before the settings are taken, because the default data-log path is
  // built from PathMyDocs.
  const Folders folders = BuildFolders(platform_.folders);
  PathMyDocs = folders.PathMyDocs;
  PathSetup = folders.PathSetup;
  PathConfig = folders.PathConfig;
  PathDeviceSettings = folders.PathDeviceSettings;

  std::error_code ec;
  // The error_code overload does not throw; a failure is reported as a save failure, and because
  // ReportSettingsFailure shows one box per run, a later failed settings write stays silent.
  std::filesystem::create_directories(FilePath(PathSetup), ec);
  if (ec) ReportSettingsFailure(SettingsStep::Save, PathSetup + ": " + ec.message());

  const auto settings = FilePath(SettingsFilePath(PathSetup));
  // TakeProgramSettings answers defaults only for a missing or damaged file, so an existing
  // readable file is never rewritten at start.
  if (const auto defaults = TakeProgramSettings(LoadIniFile(settings)))
    // Without a writable folder the program still runs with the defaults it would have written.
    if (const auto failure = SaveIniFile(settings, *defaults))
      ReportSettingsFailure(SettingsStep::Save, *failure);
  materialNumbers_ =
      LoadMaterialNumbers(FilePath(JoinFolder(PathSetup, {kMaterialNumberFileName})));

  // Runs after the settings are taken, since they set ComPort and link.PortName.
  ShowPortTarget();
  ResetOfflineView();
  FillRamTable();
  FillEepTable();
  InitErrorGrid();
}

void TForm1::FormShow() { setFocus(comm.BtComActivate.name()); }

bool TForm1::FormCloseQuery() {
  // Stopping the poll timer first means no poll state runs while the settings are saved and the
  // port is closed.
  frame.SPStimer.setEnabled(false);
  SaveSettings();
  ClosePortAndGoOffline();
  return true;
}

void TForm1::ScaleToPixelDensity() {
  const ScreenMetrics& screen = platform_.screen;
  const int ppi = screen.windowPixelsPerInch();
  const PixelSize work = screen.workArea();
  const PixelSize panel = screen.controlSize("Panel1");
  Memo& memo = frame.MemoTest;
  memo.add("PixelperInch: " + std::to_string(ppi));
  memo.add("FormWidth: " + std::to_string(width()));
  memo.add("FormHeigth: " + std::to_string(height()));
  memo.add("WorkHeigth: " + std::to_string(work.height));
  memo.add("WorkWidth: " + std::to_string(work.width));
  memo.add("ScreenPixelPerInch: " + std::to_string(screen.screenPixelsPerInch()));
  memo.add("Panel1 Size: " + std::to_string(panel.height) + " x " + std::to_string(panel.width));
  setSize(ScaleToDensity(width(), ppi), ScaleToDensity(height(), ppi));
  memo.add("FormWidthScale: " + std::to_string(width()));
  memo.add("FormHeigthScale: " + std::to_string(height()));
}

void TForm1::about1Click() {
  infofenst_.FillValues(Info);
  platform_.dialogs.ShowModal(infofenst_);
}

void TForm1::Button1Click() {
  const PixelSize pages = platform_.screen.controlSize(frame.PageControl1.name());
  const PixelSize work = platform_.screen.workArea();
  Memo& memo = frame.MemoTest;
  memo.add("Breite PageControl1: " + std::to_string(pages.width));
  memo.add("Hoehe PageControl1: " + std::to_string(pages.height));
  memo.add("Breite Work: " + std::to_string(work.width));
  memo.add("Höhe Work: " + std::to_string(work.height));
  memo.add("Breite Form: " + std::to_string(width()));
  memo.add("Höhe Form: " + std::to_string(height()));
}

}  // namespace q6
