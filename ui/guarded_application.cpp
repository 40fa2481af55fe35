#include "ui/guarded_application.h"

#include <QMessageBox>
#include <exception>
#include <new>
#include <utility>

namespace q6::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv, QString title)
    : QApplication(argc, argv), title_(std::move(title)) {}

template <typename Work>
auto GuardedApplication::guarded(Work&& work) -> decltype(work()) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    report(QStringLiteral("nicht genug Arbeitsspeicher"));
  } catch (const std::exception& error) {
    report(QString::fromUtf8(error.what()));
  } catch (...) {
    report(QStringLiteral("unbekannte Ausnahme"));
  }
  return decltype(work())();
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return guarded([&] { return QApplication::notify(receiver, event); });
}

void GuardedApplication::run(const std::function<void()>& work) { guarded(work); }

void GuardedApplication::report(const QString& problem) {
  const QString text = QStringLiteral(
                           "Interner Fehler: %1\nDie Aktion wurde abgebrochen, das "
                           "Programm läuft weiter.")
                           .arg(problem);
  qCritical("%s", qUtf8Printable(text));
  // A handler that fails at every timer tick gets one box, not a pile of them.
  if (shown_) return;
  // Modal to the user but shown without an event loop of its own, so that the failed handler's
  // caller is not run again inside it.
  shown_ = new QMessageBox(QMessageBox::Critical, title_, text, QMessageBox::Ok, activeWindow());
  shown_->setAttribute(Qt::WA_DeleteOnClose);
  shown_->setWindowModality(Qt::ApplicationModal);
  shown_->show();
}

}  // namespace q6::ui
