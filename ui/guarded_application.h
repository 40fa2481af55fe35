#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <functional>

class QMessageBox;

namespace q6::ui {

// The application object with a last guard: an exception that leaves a handler ends the action
// it belongs to, is shown in a message box and the program goes on, instead of ending the program
// with every unsaved edit.
class GuardedApplication final : public QApplication {
 public:
  // `title` captions the message box, as the program's other messages are captioned.
  GuardedApplication(int& argc, char** argv, QString title);
  bool notify(QObject* receiver, QEvent* event) override;
  // The same guard for work the event dispatch does not run, such as the start-up.
  void run(const std::function<void()>& work);

 private:
  template <typename Work>
  auto guarded(Work&& work) -> decltype(work());
  void report(const QString& problem);

  QString title_;
  QPointer<QMessageBox> shown_;
};

}  // namespace q6::ui
