#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace q6::sim {

// The entry `<setupDir>/ports/<portName>` that makes the program open `device` for that port,
// with the read timeout the simulated line needs.
class PortRegistration {
 public:
  // Writes the entry: the device, "read-timeout=<readTimeout>" (none when 0) and a note that
  // marks it as a simulated dimmer's. An entry left behind by a simulated dimmer that is gone is
  // replaced; any other entry is kept and the registration fails with the reason in `error`.
  static std::unique_ptr<PortRegistration> Register(const std::filesystem::path& setupDir,
                                                    const std::string& portName,
                                                    const std::string& device, int readTimeout,
                                                    std::string& error);
  // Removes the entry while it still leads to this dimmer.
  ~PortRegistration();

  PortRegistration(const PortRegistration&) = delete;
  PortRegistration& operator=(const PortRegistration&) = delete;

  const std::filesystem::path& entry() const { return entry_; }

 private:
  PortRegistration(std::filesystem::path entry, std::string device);

  std::filesystem::path entry_;
  std::string device_;
};

// The process of the simulated dimmer that wrote the entry, if it is one's.
std::optional<long> RegisteredProcess(const std::filesystem::path& entry);

// Whether a simulated dimmer's device is there: its terminal exists, or its TCP port takes
// connections.
bool Reachable(const std::string& device);

}  // namespace q6::sim
