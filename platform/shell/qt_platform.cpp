/*
 * Qt implementations of the shell's platform services: standard folders, screen metrics in device
 * pixels, locale texts, and modal dialogs parented to a widget and captioned with the application
 * title. Screen measures use the screen that shows the main window, falling back to the primary
 * screen, and scale Qt's logical values by its device pixel ratio. The dialogs run each box with
 * exec(), so every call blocks until the user closes it, and they turn Qt's results into optional
 * strings or booleans.
 */
#include "platform/shell/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <vector>

namespace q6::platform {
namespace {

QScreen* ScreenOf(const QWidget* widget) {
  QScreen* screen = widget ? widget->screen() : nullptr;
  return screen ? screen : QGuiApplication::primaryScreen();
}

int DevicePixels(qreal logical, const QScreen* screen) {
  // Example: 96 logical dots per inch on a screen of ratio 1.5 give 144; with no screen the value
  // is only rounded.
  return qRound(logical * (screen ? screen->devicePixelRatio() : 1.0));
}

}  // namespace

std::string QtShellFolders::GetShellFolder(int csidl) const {
  QStandardPaths::StandardLocation location;
  // Only these two folder ids are mapped; any other gives an empty string.
  if (csidl == kCsidlCommonAppData)
    location = QStandardPaths::GenericConfigLocation;
  else if (csidl == kCsidlPersonal)
    location = QStandardPaths::DocumentsLocation;
  else
    return {};
  return QStandardPaths::writableLocation(location).toStdString();
}

int QtScreenMetrics::windowPixelsPerInch() const {
  const QScreen* screen = ScreenOf(mainWindow_);
  // 96 is returned when no screen is known at all.
  return screen ? DevicePixels(screen->logicalDotsPerInch(), screen) : 96;
}

int QtScreenMetrics::screenPixelsPerInch() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? DevicePixels(screen->logicalDotsPerInch(), screen) : 96;
}

PixelSize QtScreenMetrics::workArea() const {
  const QScreen* screen = ScreenOf(mainWindow_);
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  // availableGeometry leaves out task bars and docks; its logical size is scaled like the
  // densities.
  return {DevicePixels(area.width(), screen), DevicePixels(area.height(), screen)};
}

PixelSize QtScreenMetrics::controlSize(const std::string& name) const {
  if (!mainWindow_) return {};
  auto* control = mainWindow_->findChild<QWidget*>(QString::fromStdString(name));
  if (!control) return {};
  // Before the first show no layout has run yet; let each one from the window down to the
  // control place its children now.
  std::vector<QWidget*> chain;
  // The walk stops at the main window, so layouts above it are left alone; findChild only finds
  // controls beneath it.
  for (QWidget* up = control; up; up = up == mainWindow_ ? nullptr : up->parentWidget())
    chain.push_back(up);
  // Activated from the outermost down, so each layout works with the size its parent has just
  // given it.
  for (auto down = chain.rbegin(); down != chain.rend(); ++down)
    if (QLayout* layout = (*down)->layout()) layout->activate();
  const QScreen* screen = ScreenOf(mainWindow_);
  return {DevicePixels(control->width(), screen), DevicePixels(control->height(), screen)};
}

char QtUserLocale::decimalSeparator() const {
  const QString separator = QLocale::system().decimalPoint();
  // A separator of more than one character, or one outside ASCII, cannot be returned as one char,
  // so '.' is returned instead.
  return separator.size() == 1 && separator[0].unicode() < 0x80 ? separator[0].toLatin1() : '.';
}

void QtDialogs::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, title_, QString::fromStdString(text), QMessageBox::Ok,
                  parent_);
  box.exec();
}

void QtDialogs::ShowError(const std::string& text, const std::string& abortCaption) {
  QMessageBox box(QMessageBox::Critical, title_, QString::fromStdString(text), QMessageBox::Abort,
                  parent_);
  // The only button is Abort, shown with the caller's caption.
  box.button(QMessageBox::Abort)->setText(QString::fromStdString(abortCaption));
  box.exec();
}

std::optional<std::string> QtDialogs::InputPassword(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& defaultText) {
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(QString::fromStdString(caption));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextEchoMode(QLineEdit::Password);
  dialog.setTextValue(QString::fromStdString(defaultText));
  // Selected, the default text goes with the first keystroke.
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->selectAll();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::string QtUserLocale::shortDateText(const LocalDateTime& when) const {
  return QLocale::system()
      .toString(QDate(when.year, when.month, when.day), QLocale::ShortFormat)
      .toStdString();
}

std::string QtUserLocale::longTimeText(const LocalDateTime& when) const {
  const QLocale locale = QLocale::system();
  // The long time format names the time zone on some systems; the program's texts do not.
  const QString format = locale.timeFormat(QLocale::LongFormat).remove('t').trimmed();
  return locale.toString(QTime(when.hour, when.minute, when.second), format).toStdString();
}

namespace {

// "Description|pattern|…" as the file dialog's name filters.
QStringList NameFilters(const std::string& filter) {
  // Parts are taken in pairs and an unpaired last part is dropped: "Text files|*.txt|All|*.*"
  // gives "Text files (*.txt)" and "All (*.*)", while a description that already contains
  // "(*.txt)" is kept unchanged.
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString pattern = '(' + parts[i + 1] + ')';
    filters << (parts[i].contains(pattern) ? parts[i] : parts[i] + ' ' + pattern);
  }
  return filters;
}

}  // namespace

std::optional<std::string> QtDialogs::SaveFileName(const SaveFileRequest& request) {
  QFileDialog dialog(parent_, title_, QString::fromStdString(request.initialDir));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The caller asks before it overwrites, in its own words.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters(NameFilters(request.filter));
  // No default suffix: the caller gives a name typed without an extension its own, which need
  // not be the default one (device settings are proposed as .gdt and saved as .cfg).
  dialog.selectFile(QString::fromStdString(request.fileName));
  // A cancelled dialog, or one with nothing selected, gives empty; otherwise the first selected
  // path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtDialogs::OpenFileName(const SaveFileRequest& request) {
  QFileDialog dialog(parent_, title_, QString::fromStdString(request.initialDir));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile: the caller treats a missing file as one without keys.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(NameFilters(request.filter));
  // Unlike saving, a name typed without an extension gets the default one here.
  dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
  dialog.selectFile(QString::fromStdString(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

bool QtDialogs::Confirm(const std::string& text) {
  QString shown = QString::fromStdString(text);
  // CR LF is replaced before lone CR, so text with Windows line ends shows one break per line, not
  // two.
  shown.replace("\r\n", "\n").replace('\r', '\n');
  QMessageBox box(QMessageBox::Question, title_, shown, QMessageBox::Ok | QMessageBox::Cancel,
                  parent_);
  return box.exec() == QMessageBox::Ok;
}

void QtDialogs::ShowModal(Form& window) {
  // A form for which the lookup finds no dialog is not shown.
  if (QDialog* dialog = lookup_(window)) dialog->exec();
}

}  // namespace q6::platform
