// A second program copy in miniature: "listen NAME" runs as the first copy and prints each
// restore request (exit 4 when a copy runs already); "handover NAME" runs as a later launch
// (exit 0 when a running copy took the request, 3 when none runs).
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "platform/instance/single_instance.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  q6::platform::SingleInstance instance(QString::fromLocal8Bit(argv[2]));
  using Launch = q6::platform::SingleInstance::Launch;
  const bool handedOver = instance.handOverOrRun() == Launch::HandedOver;
  if (qstrcmp(argv[1], "handover") == 0) return handedOver ? 0 : 3;
  if (handedOver) return 4;
  instance.onRestore([] {
    std::puts("restore");
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  std::puts("listening");
  std::fflush(stdout);
  QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
  return QCoreApplication::exec();
}
