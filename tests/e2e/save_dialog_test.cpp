// The save dialogs as the user meets them: a name typed without an extension gets the one the
// program's own rule gives it, never one the dialog adds on its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <set>

#include "core/shell/application.h"
#include "platform/serial/qt_executor.h"
#include "platform/shell/qt_platform.h"
#include "support/fake_platform.h"
#include "ui/windows.h"

namespace q6 {
namespace {

namespace fs = std::filesystem;

// The program with the real file dialogs, offscreen.
class SaveDialogTest : public ::testing::Test {
 protected:
  SaveDialogTest() {
    app.Start();
    windows.showMain();
  }
  TForm1& form() { return app.form1(); }

  // Enters `name` in the next file dialog's name field and presses its save button, as the
  // user does. Set, not typed key by key: a completion list popping up on its own time would
  // take the keys.
  void answerNextDialog(const QString& name) {
    auto* poll = new QTimer(&windows.main());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      poll->deleteLater();
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
      if (!edit || !buttons || !buttons->button(QDialogButtonBox::Save)) {
        ADD_FAILURE() << "no name field or save button in the file dialog";
        dialog->reject();
        return;
      }
      edit->setText(name);
      buttons->button(QDialogButtonBox::Save)->click();
    });
    poll->start(10);
  }
  static std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) names.insert(entry.path().filename().string());
    return names;
  }

  ui::Windows windows;
  test::FakePlatform platform;
  platform::QtScreenMetrics screen{windows.main()};
  platform::QtDialogs dialogs{windows.main(), QStringLiteral("quenDARIS6"),
                              [this](const Form& window) { return windows.dialogFor(window); }};
  QtExecutor executor{windows.main()};
  PlatformServices services{platform, screen,   dialogs,         platform,       platform,
                            platform, executor, platform.serial, platform.serial};
  Application app{services};
  ui::WindowBindings bindings{windows, app};
};

TEST_F(SaveDialogTest, ATypedNameGetsTheProgramsExtensionOnly) {
  struct Case {
    MenuItem& item;
    const std::string& folder;
    const char* typed;
    const char* saved;
  };
  for (const auto& [item, folder, typed, saved] : {
           Case{form().frame.MpDimmProfilSpeichern, form().PathConfig, "Nacht", "Nacht.ini"},
           Case{form().frame.MpGeraetedatenSpeichern, form().PathDeviceSettings, "Anlage",
                "Anlage.cfg"},
           Case{form().frame.MpGeraetedatenSpeichern, form().PathDeviceSettings, "Alt.gdt",
                "Alt.gdt"},
           Case{form().frame.Produktdatenspeichern1, form().PathConfig, "Typ7", "Typ7.prd"},
           Case{form().frame.Produktdatenspeichern1, form().PathConfig, "Typ7.alt", "Typ7.alt"},
           Case{form().frame.Fehlerdateispeichern1, form().PathConfig, "Fehler", "Fehler.xls"},
       }) {
    SCOPED_TRACE(typed);
    fs::create_directories(folder);
    const auto before = NamesIn(folder);
    answerNextDialog(QString::fromUtf8(typed));
    item.click();
    auto after = NamesIn(folder);
    for (const auto& name : before) after.erase(name);
    EXPECT_EQ(after, std::set<std::string>{saved});
    EXPECT_TRUE(platform.messages.empty()) << ::testing::PrintToString(platform.messages);
  }
}

}  // namespace
}  // namespace q6
