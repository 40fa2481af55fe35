// quendaris-dimmer: a simulated Quendaris 6.x dimmer on a pseudo-terminal or a TCP port.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/priority/line_traffic_priority.h"
#include "sim/dimmer.h"
#include "sim/eeprom_image.h"
#include "sim/options.h"
#include "sim/port_registration.h"
#include "sim/protocol_engine.h"
#include "sim/pty_endpoint.h"
#include "sim/serve.h"
#include "sim/tcp_endpoint.h"

namespace {

using namespace q6::sim;

// The write end of the pipe that wakes the serving loop on a stop signal.
int g_stopPipe = -1;

// Only writes one byte to the pipe, a call allowed in a signal handler. The serving loop polls the
// read end and stops once it becomes readable.
void OnStopSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(g_stopPipe, &byte, 1);
}

bool InstallStopSignals(int& readEnd) {
  int fds[2];
  // O_CLOEXEC keeps both ends from surviving an exec.
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  readEnd = fds[0];
  g_stopPipe = fds[1];
  // With no SA_RESTART flag, a signal interrupts a blocking poll with EINTR. The serving loop
  // retries and then finds the pipe readable.
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
}

// The dimmer's clock starts at the local time of this machine.
DeviceTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Adds the zone offset so the device clock shows local wall time: at UTC+2, 7200 seconds are
  // added.
  return DeviceTime{std::chrono::seconds(now + local.tm_gmtoff)};
}

std::optional<EepromImage> InitialEeprom(const std::filesystem::path& file) {
  // An empty path or a file not there yet gives the default image. An existing file that fails to
  // load yields nullopt, and Run stops.
  if (file.empty() || !std::filesystem::exists(file)) return DefaultEepromImage();
  return LoadEepromImage(file);
}

int Run(const Options& options) {
  const auto eeprom = InitialEeprom(options.eepromFile);
  if (!eeprom) {
    std::cerr << "quendaris-dimmer: cannot read the EEPROM image " << options.eepromFile << '\n';
    return EXIT_FAILURE;
  }
  // A real dimmer answers within the link's wait however busy the PC is; the simulated one comes
  // closest from a real-time thread, which the delivery time is measured on.
  if (const auto refusal = q6::RaiseThreadForLineTraffic()) {
    std::cerr
        << "quendaris-dimmer: answering at normal priority, so late answers are likelier on a "
           "busy machine ("
        << *refusal << ")\n";
  }
  std::string error;
  std::unique_ptr<PtyEndpoint> pty;
  std::unique_ptr<TcpEndpoint> tcp;
  std::string device;
  // How long the pseudo-terminal takes to bring a byte over; none is taken off on a connection.
  std::chrono::nanoseconds delivery{};
  if (options.listen) {
    tcp = TcpEndpoint::Listen(options.listen->host, options.listen->port, error);
    if (tcp) device = q6::NetworkDevice(tcp->address());
  } else {
    pty = PtyEndpoint::Open(error);
    if (pty) device = pty->device();
    // Measured before the port is announced, while nothing else uses the terminal.
    if (pty && options.wireBaud > 0) delivery = pty->typicalDeliveryTime();
  }
  // An endpoint that failed leaves no device, so no entry is written and the message printed below
  // is the one left in error.
  const auto registration = device.empty()
                                ? nullptr
                                : PortRegistration::Register(options.setupDir, options.portName,
                                                             device, options.readTimeout, error);
  int stopSignals = -1;
  // Returning from Run after a successful registration destroys it, which removes the entry again;
  // the same holds on every later return.
  if (!registration || !InstallStopSignals(stopSignals)) {
    std::cerr << "quendaris-dimmer: " << (error.empty() ? "cannot install signal handlers" : error)
              << '\n';
    return EXIT_FAILURE;
  }

  int record = -1;
  if (!options.recordFile.empty()) {
    // O_TRUNC starts each run with an empty record.
    record = ::open(options.recordFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (record < 0) {
      std::cerr << "quendaris-dimmer: cannot write the record " << options.recordFile << '\n';
      return EXIT_FAILURE;
    }
  }
  Dimmer dimmer(*eeprom, options.fault, LocalNow(), Clock::now());
  if (!options.eepromFile.empty()) {
    // The file follows every take-over of EEPROM words, not only the end of the run.
    dimmer.onEepromTakenOver = [&](const EepromImage& image) {
      SaveEepromImage(options.eepromFile, image);
    };
  }
  std::cout << "quendaris-dimmer: " << options.portName << " is " << device << " via "
            << registration->entry().string() << " (fault " << FaultName(options.fault) << ")";
  if (options.wireBaud > 0) {
    std::cout << ", line at " << options.wireBaud << " baud";
    if (pty) {
      std::cout << " less the terminal's "
                << std::chrono::duration<double, std::micro>(delivery).count() << " us delivery";
    }
  }
  std::cout << std::endl;
  // Constructed in place from the baud rate and the measured delivery time, which stays zero for
  // TCP.
  const auto wire = options.wireBaud > 0
                        ? std::optional<WireTiming>(std::in_place, options.wireBaud, delivery)
                        : std::nullopt;
  // TCP serves one connection after another on the same dimmer, each with a fresh engine. The
  // terminal has a single engine for the whole run.
  if (tcp) {
    ServeConnections(*tcp, stopSignals, dimmer, options.fault, wire, record);
  } else {
    ProtocolEngine engine(dimmer, options.fault);
    Serve(pty->master(), stopSignals, engine, wire, record);
  }
  if (record >= 0) ::close(record);
  // Saved again at the end, so EEPROM writes that no take-over command followed are kept too.
  if (!options.eepromFile.empty() && !SaveEepromImage(options.eepromFile, dimmer.eeprom())) {
    std::cerr << "quendaris-dimmer: cannot write the EEPROM image " << options.eepromFile << '\n';
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path defaultSetupDir =
      DefaultSetupDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  const ParsedOptions parsed =
      ParseOptions(std::vector<std::string>(argv + 1, argv + argc), defaultSetupDir);
  if (!parsed.options) {
    std::cerr << "quendaris-dimmer: " << parsed.error << "\nTry --help.\n";
    // Exit code 2 marks a usage error, apart from EXIT_FAILURE for failures while running.
    return 2;
  }
  // Help wins over every other option, but only once all of them have parsed.
  if (parsed.options->help) {
    std::cout << HelpText(defaultSetupDir);
    return EXIT_SUCCESS;
  }
  return Run(*parsed.options);
}
