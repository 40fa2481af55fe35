#include "sim/port_registration.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/files/atomic_file.h"
#include "core/link/network_address.h"
#include "core/link/port_entries.h"
#include "sim/tcp_endpoint.h"

namespace q6::sim {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProcessNote = "# process ";

// The process is named too, so whoever started the dimmer can tell its entry from one left by an
// earlier dimmer whose terminal number the system has handed out again.
std::string EntryText(const std::string& device, int readTimeout) {
  return PortEntryText({.device = device, .readTimeout = readTimeout}) +
         std::string(kSimulatedEntryNote) + "\n" + std::string(kProcessNote) +
         std::to_string(::getpid()) + "\n";
}

// Left by a simulated dimmer that ended without removing it: its process is gone (its terminal
// number may have gone to another process since); its terminal is gone, or is this one again
// because the system handed out the freed terminal number anew; nobody listens on its TCP port
// any more, or this one does now. Earlier versions left a link to the terminal instead of a file;
// a link to anything but a terminal is the user's.
bool IsStale(const fs::path& entry, const std::string& device) {
  std::error_code code;
  if (fs::is_symlink(fs::symlink_status(entry, code))) {
    const fs::path target = fs::read_symlink(entry, code);
    return target.string().starts_with("/dev/pts/") &&
           (!fs::exists(entry, code) || target == device);
  }
  const std::string registered = SimulatedEntryDevice(entry);
  if (registered.empty()) return false;
  const auto process = RegisteredProcess(entry);
  const bool processGone =
      process && ::kill(static_cast<pid_t>(*process), 0) != 0 && errno == ESRCH;
  return processGone || registered == device || !Reachable(registered);
}

}  // namespace

std::optional<long> RegisteredProcess(const fs::path& entry) {
  if (SimulatedEntryDevice(entry).empty()) return std::nullopt;
  const auto text = ReadWholeFile(entry);
  if (!text) return std::nullopt;
  const auto note = text->find(kProcessNote);
  if (note == std::string::npos) return std::nullopt;
  const char* const digits = text->data() + note + kProcessNote.size();
  long process = 0;
  const auto [end, error] = std::from_chars(digits, text->data() + text->size(), process);
  if (error != std::errc{} || end == digits) return std::nullopt;
  return process;
}

bool Reachable(const std::string& device) {
  if (const auto address = ParseNetworkAddress(device)) return AcceptsConnections(*address);
  std::error_code code;
  return fs::exists(device, code);
}

std::unique_ptr<PortRegistration> PortRegistration::Register(const fs::path& setupDir,
                                                             const std::string& portName,
                                                             const std::string& device,
                                                             int readTimeout, std::string& error) {
  const fs::path entry = PortEntryPath(setupDir, portName);
  std::error_code code;
  fs::create_directories(entry.parent_path(), code);
  if (fs::exists(fs::symlink_status(entry, code))) {
    if (!IsStale(entry, device)) {
      error = entry.string() + " already exists; another dimmer or device is registered there";
      return nullptr;
    }
    fs::remove(entry, code);
  }
  if (const auto failure = WriteFileAtomically(entry, EntryText(device, readTimeout))) {
    error = "cannot create " + entry.string() + ": " + *failure;
    return nullptr;
  }
  return std::unique_ptr<PortRegistration>(new PortRegistration(entry, device));
}

PortRegistration::PortRegistration(fs::path entry, std::string device)
    : entry_(std::move(entry)), device_(std::move(device)) {}

PortRegistration::~PortRegistration() {
  std::error_code code;
  if (SimulatedEntryDevice(entry_) == device_) fs::remove(entry_, code);
}

}  // namespace q6::sim
