#include "platform/instance/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <memory>

#include "core/shell/instance_request.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace q6::platform {
namespace {
constexpr int kConnectTimeoutMs = 1000;
// Longer than any launch holds the lock; a lock left by a copy that died is taken at once.
constexpr int kLockTimeoutMs = 10000;
}  // namespace

// Window classes are per desktop session; a socket name per user gives the same reach.
#ifdef _WIN32
SingleInstance::SingleInstance(const QString& windowClass) : name_(windowClass) {}
#else
SingleInstance::SingleInstance(const QString& windowClass)
    : name_(windowClass + QStringLiteral("-%1").arg(::getuid())) {}
#endif

SingleInstance::~SingleInstance() = default;

SingleInstance::Launch SingleInstance::handOverOrRun() {
  // Between a launch's look for a running copy and its listening, no other launch looks: both
  // would find none and run. A lock not had within the wait leaves the launch unguarded, not
  // stopped.
  QLockFile lock(QDir(QDir::tempPath()).filePath(name_ + QStringLiteral(".lock")));
  lock.tryLock(kLockTimeoutMs);
  if (handOver()) return Launch::HandedOver;
  listen();
  return Launch::Running;
}

void SingleInstance::onRestore(std::function<void()> onRestore) {
  onRestore_ = std::move(onRestore);
}

bool SingleInstance::handOver() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  socket.write(QByteArray::fromStdString(RestoreRequestMessage()));
  socket.waitForBytesWritten(kConnectTimeoutMs);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::listen() {
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name_)) {
    // A copy that crashed leaves its socket file behind; nobody answered on it a moment ago.
    QLocalServer::removeServer(name_);
    server_->listen(name_);
  }
  // A request before the window is shown is dropped: the window comes to the front anyway.
  QObject::connect(server_.get(), &QLocalServer::newConnection, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      // Whatever has arrived goes to the reader at once, so no peer fills the socket's buffer.
      QObject::connect(socket, &QLocalSocket::readyRead, socket,
                       [this, socket, reader = std::make_shared<InstanceRequestReader>()] {
                         const QByteArray bytes = socket->readAll();
                         const auto heard = reader->Feed(
                             {bytes.constData(), static_cast<std::size_t>(bytes.size())});
                         for (int i = 0; i < heard.restores; ++i)
                           if (onRestore_) onRestore_();
                         if (heard.drop) {
                           socket->abort();
                           socket->deleteLater();
                         }
                       });
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

}  // namespace q6::platform
