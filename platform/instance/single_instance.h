#pragma once

#include <QLocalServer>
#include <QString>
#include <functional>
#include <memory>

namespace q6::platform {

// One running copy per user: the running copy listens on a local socket named after the window
// class; a later launch sends it the restore request and ends.
class SingleInstance {
 public:
  enum class Launch { HandedOver, Running };

  explicit SingleInstance(const QString& windowClass);
  ~SingleInstance();

  // Asks a running copy to come to the front (HandedOver: this launch ends), or else makes this
  // copy the running one, listening from now on. Launches decide one at a time, so of two at once
  // exactly one runs.
  Launch handOverOrRun();
  // `onRestore` runs on the event loop for every request received from now on.
  void onRestore(std::function<void()> onRestore);

 private:
  bool handOver();
  void listen();

  QString name_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> onRestore_;
};

}  // namespace q6::platform
