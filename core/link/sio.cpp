#include "core/link/sio.h"

#include <algorithm>
#include <future>
#include <system_error>
#include <utility>

#include "core/link/network_address.h"
#include "core/link/port_names.h"
#include "core/link/transfer.h"

namespace q6 {

struct TSio::OpenResult {
  bool opened = false;
  bool lineSettingsAccepted = false;
  bool queueSizesAccepted = false;
  int errorNumber = 0;
  PortFailure failure = PortFailure::Other;
};

std::string NoAccessMessage(const std::string& portName, int errorNumber) {
  return "Kein Zugriff auf " + portName + ", Fehlernummer: " + std::to_string(errorNumber);
}

std::string NoAccessMessage(const std::string& portName, int errorNumber, PortFailure failure,
                            const std::string& hint) {
  std::string message = NoAccessMessage(portName, errorNumber);
  if (failure == PortFailure::AccessDenied && !hint.empty()) message += "\n" + hint;
  return message;
}

std::unique_ptr<TSio> TSio::Create(LinkState& link, std::unique_ptr<SerialPort> port,
                                   const SioServices& services) {
  link.DataError = false;
  link.PortOpen = false;
  std::unique_ptr<TSio> sio(new TSio(link, std::move(port), services));
  const PortEntry entry = ResolvePort(link.PortName, services.pathSetup);
  // The line's timeout belongs to its entry: a real port keeps the dimmer's 30 ms, a virtual or
  // remote line says what it needs.
  link.ReadTimeout = entry.readTimeout;
  const bool ownThread = services.threading == SioThreading::OwnThread;
  const bool remote = ownThread && ParseNetworkAddress(entry.device).has_value();
  link.PortOpening = remote;
  if (!ownThread) {
    sio->ApplyOpenResult(sio->OpenPort(entry.device));
    return sio;
  }
  std::promise<OpenResult> opening;
  std::future<OpenResult> opened = opening.get_future();
  try {
    if (remote) {
      sio->thread_ = std::thread([raw = sio.get(), device = entry.device] {
        raw->PostOpenResult(raw->OpenPort(device));
        raw->Execute();
      });
      return sio;
    }
    sio->thread_ = std::thread(
        [raw = sio.get(), device = entry.device, opening = std::move(opening)]() mutable {
          opening.set_value(raw->OpenPort(device));
          raw->Execute();
        });
  } catch (const std::system_error&) {
    return nullptr;
  }
  sio->ApplyOpenResult(opened.get());
  return sio;
}

TSio::TSio(LinkState& link, std::unique_ptr<SerialPort> port, const SioServices& services)
    : link_(link), port_(std::move(port)), services_(services) {}

TSio::~TSio() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // A network port may be waiting for its server; the user-interface thread waits for no one.
  port_->interrupt();
  if (thread_.joinable()) thread_.join();
  if (services_.threading == SioThreading::Caller) port_->close();
  link_.PortOpening = false;
  link_.PortOpen = false;
  link_.running = false;
  link_.anmeldung = false;
}

void TSio::RequestTransfer() {
  if (link_.anmeldung) return;
  const bool ownThread = services_.threading == SioThreading::OwnThread;
  {
    std::lock_guard lock(mutex_);
    ++link_.TransferNumber;
    link_.anmeldung = true;
    link_.running = true;
    requested_ = ownThread;
  }
  if (ownThread)
    wake_.notify_one();
  else
    Transfer();
}

TSio::OpenResult TSio::OpenPort(const std::string& device) {
  OpenResult result;
  result.opened = port_->open(device);
  if (result.opened) {
    result.lineSettingsAccepted =
        port_->applyLineSettings(LineSettings{.baudRate = 38400, .dataBits = 8, .stopBits = 1});
    if (result.lineSettingsAccepted) {
      result.queueSizesAccepted = port_->setQueueSizes(kQueueSize, kQueueSize);
    }
  }
  if (!result.opened || !result.lineSettingsAccepted) result.errorNumber = port_->lastError();
  if (!result.opened) result.failure = port_->lastFailure();
  return result;
}

void TSio::ApplyOpenResult(const OpenResult& result) {
  if (!result.opened) {
    link_.DataError = true;
    services_.messages.ShowMessage(NoAccessMessage(link_.PortName, result.errorNumber,
                                                   result.failure, services_.accessDeniedHint));
    return;
  }
  link_.PortOpen = true;
  if (!result.lineSettingsAccepted) {
    services_.messages.ShowMessage(NoAccessMessage(link_.PortName, result.errorNumber));
    link_.anmeldung = false;
    link_.DataError = true;
    link_.PortFailed = true;
    return;
  }
  std::fill_n(link_.RxBuffer.begin(), kQueueSize, std::uint8_t{0});
  std::fill_n(link_.TxBuffer.begin(), kQueueSize, std::uint8_t{0});
  if (result.queueSizesAccepted) link_.anmeldung = false;
  link_.PortFailed = false;
}

// The link is the user-interface thread's: the outcome is applied there, and only while this
// worker still lives. While its message box is open the ticks still skip, so the sequencer meets
// the outcome whole.
void TSio::PostOpenResult(const OpenResult& result) {
  services_.executor.post([this, &link = link_, lifetime = std::weak_ptr(lifetime_), result] {
    if (lifetime.expired()) return;
    ApplyOpenResult(result);
    link.PortOpening = false;
  });
}

void TSio::Execute() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return requested_ || stopping_; });
      if (stopping_) break;
      requested_ = false;
    }
    Transfer();
  }
  port_->close();
}

void TSio::Transfer() {
  const unsigned number = link_.TransferNumber;
  progressShown_.reset();
  DoTransfer(
      link_, *port_,
      [this, number](int percent, bool last) { ReportProgress(number, percent, last); }, stopping_);
}

// A step every fifth byte would wake the user-interface thread some two hundred times a second,
// each time to repaint a bar, for figures nobody can tell apart. It hears of a transfer's first and
// last steps, and between them of the first step after each `kProgressFrame`.
void TSio::ReportProgress(unsigned number, int percent, bool last) {
  const auto now = std::chrono::steady_clock::now();
  if (!last && progressShown_ && now - *progressShown_ < kProgressFrame) return;
  progressShown_ = now;
  ShowProgress(number, percent);
}

// The task may run after this worker is gone, so it holds only what outlives the worker. Progress
// that arrives after its transfer has ended is dropped, so a completion that resets a bar stays
// and the next transfer's bar never shows the last one's figures.
void TSio::ShowProgress(unsigned number, int percent) {
  services_.executor.post([&link = link_, &bars = services_.progressBars,
                           sioState = services_.sioState, number, percent] {
    if (link.anmeldung && link.TransferNumber == number)
      ShowTransferProgress(sioState(), percent, bars);
  });
}

}  // namespace q6
