/*
 * Parses the simulator's command line into Options, checking each value against its range, and
 * builds the default settings folder and the help text. Options are read as a name followed by a
 * value, except the help flag. The first bad or unknown option ends parsing with an error message
 * and no options.
 */
#include "sim/options.h"

#include <charconv>
#include <cstddef>
#include <string_view>

#include "core/link/port_names.h"

namespace q6::sim {
namespace {

// The whole of `text` as a number within least..most.
std::optional<int> NumberWithin(std::string_view text, int least, int most) {
  int number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // from_chars takes no leading blank or plus sign, and end != last rejects trailing text: "42"
  // passes, while "42ms" and " 42" do not.
  if (error != std::errc{} || end != last || number < least || number > most) return std::nullopt;
  return number;
}

bool IsComPort(const std::string& name) {
  // The number after "COM" must lie in 1..32: "COM1" and "COM32" pass, while "COM0", "COM33",
  // "com1" and "COM" do not.
  return name.size() >= 4 && name.compare(0, 3, "COM") == 0 &&
         NumberWithin(std::string_view(name).substr(3), 1, 32);
}

std::optional<int> ParseBaud(const std::string& text) { return NumberWithin(text, 300, 4000000); }

std::optional<int> ParseReadTimeout(const std::string& text) {
  return NumberWithin(text, kReadTimeoutMin, kReadTimeoutMax);
}

// "PORT" or "ADDRESS:PORT", an IPv6 address in brackets.
std::optional<ListenAddress> ParseListen(const std::string& text) {
  ListenAddress address;
  std::string port = text;
  // The last colon separates the port, since an IPv6 address holds colons itself: "[::1]:5000"
  // gives host "[::1]" and port "5000".
  const auto colon = text.rfind(':');
  if (colon != std::string::npos) {
    address.host = text.substr(0, colon);
    port = text.substr(colon + 1);
    // Brackets are stripped only when something lies between them, so "[]" stays and is then
    // rejected for its brackets.
    if (address.host.size() > 2 && address.host.front() == '[' && address.host.back() == ']')
      address.host = address.host.substr(1, address.host.size() - 2);
    if (address.host.empty() || address.host.find_first_of("[]") != std::string::npos)
      return std::nullopt;
    // An address with colons must come bracketed, so "::1:5000" is refused.
    if (address.host.find(':') != std::string::npos && text.front() != '[') return std::nullopt;
  }
  // Without a colon the whole text is the port and the host stays the loopback default; port 0
  // asks for a free port.
  unsigned number = 0;
  const char* last = port.data() + port.size();
  const auto [end, error] = std::from_chars(port.data(), last, number);
  // Unsigned parsing rejects a minus sign, and the check bounds the port at 65535: "65536" and ""
  // are refused.
  if (port.empty() || error != std::errc{} || end != last || number > 65535) return std::nullopt;
  address.port = static_cast<std::uint16_t>(number);
  return address;
}

}  // namespace

std::filesystem::path DefaultSetupDir(const char* xdgConfigHome, const char* home) {
  std::filesystem::path config;
  // A set but empty XDG_CONFIG_HOME counts as unset. Without HOME, the result is a relative path
  // under ".config".
  if (xdgConfigHome != nullptr && *xdgConfigHome != '\0') {
    config = xdgConfigHome;
  } else {
    config = std::filesystem::path(home != nullptr ? home : "") / ".config";
  }
  return config / "Tessaro GmbH" / "quenDARIS 6.1";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args,
                           const std::filesystem::path& defaultSetupDir) {
  Options options;
  options.setupDir = defaultSetupDir;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--help" || option == "-h") {
      options.help = true;
      // The help flag takes no value and does not stop parsing, so a bad option after it still
      // fails.
      continue;
    }
    // Every other option, known or not, needs a value first: a trailing "--bogus" reports a
    // missing value, not an unknown option.
    if (i + 1 == args.size()) return {std::nullopt, "missing value after " + option};
    const std::string& value = args[++i];
    if (option == "--com") {
      if (!IsComPort(value)) return {std::nullopt, "--com takes COM1 .. COM32, not " + value};
      // A repeated option overrides the earlier one, so "--com COM2 --com COM3" registers COM3.
      options.portName = value;
    } else if (option == "--fault") {
      const auto fault = ParseFault(value);
      if (!fault) return {std::nullopt, "unknown fault " + value};
      options.fault = *fault;
    } else if (option == "--wire-baud") {
      const auto baud = ParseBaud(value);
      if (!baud) return {std::nullopt, "--wire-baud takes a baud rate, not " + value};
      options.wireBaud = *baud;
    } else if (option == "--read-timeout") {
      const auto ms = ParseReadTimeout(value);
      if (!ms) return {std::nullopt, "--read-timeout takes 30 .. 800 ms, not " + value};
      options.readTimeout = *ms;
    } else if (option == "--listen") {
      // A repeated --listen replaces the earlier address. A bad one leaves listen empty and fails.
      options.listen = ParseListen(value);
      if (!options.listen) return {std::nullopt, "--listen takes [ADDRESS:]PORT, not " + value};
    } else if (option == "--eeprom") {
      // The EEPROM and record paths are taken as given; whether they open is checked in Run.
      options.eepromFile = value;
    } else if (option == "--record") {
      options.recordFile = value;
    } else if (option == "--setup-dir") {
      options.setupDir = value;
    } else {
      return {std::nullopt, "unknown option " + option};
    }
  }
  return {options, {}};
}

std::string HelpText(const std::filesystem::path& defaultSetupDir) {
  // The fault list is indented 20 blanks to line up with the other options' descriptions, and the
  // read-timeout default comes from kVirtualLineReadTimeout.
  return "Usage: quendaris-dimmer [--com COMn] [--listen [ADDRESS:]PORT] [--fault NAME]\n"
         "                        [--wire-baud BAUD] [--read-timeout MS] [--eeprom FILE]\n"
         "                        [--record FILE] [--setup-dir DIR]\n"
         "\n"
         "Simulates a Quendaris 6.x dimmer on a pseudo-terminal, or on a TCP port as behind a\n"
         "serial device server, and registers it as a COM port, so that quendaris6 opens it like\n"
         "any other port. Serves until SIGINT or SIGTERM, then removes the registration.\n"
         "\n"
         "  --com COMn        port name to register, COM1 .. COM32 (default COM1); the entry is\n"
         "                    DIR/ports/COMn\n"
         "  --listen [ADDRESS:]PORT\n"
         "                    serve raw TCP instead, as a serial device server does, on ADDRESS\n"
         "                    (default 127.0.0.1) and PORT (0: a free one); one connection at a\n"
         "                    time, the next once it has ended; the entry names "
         "tcp://ADDRESS:PORT\n"
         "  --fault NAME      misbehave in one way (default none):\n" +
         FaultHelp(20) +
         "  --wire-baud BAUD  hold every answer back as long as a real line at BAUD would take,\n"
         "                    10 bits per byte each way (default: answer at once)\n"
         "  --read-timeout MS the program's wait for each answer byte on this port, 30 .. 800\n"
         "                    (default " +
         std::to_string(kVirtualLineReadTimeout) +
         "); a real dimmer answers within 30 ms, but on a busy or\n"
         "                    virtual machine the simulated one may now and then be late\n"
         "  --eeprom FILE     EEPROM image, one \"0x<address> 0x<value>\" per line; read at start\n"
         "                    when it exists (else the default image of a 3000 W dimmer), written\n"
         "                    back whenever the dimmer takes over new EEPROM words and at the end\n"
         "  --record FILE     write every byte received from the program to FILE, as it comes\n"
         "  --setup-dir DIR   the program's settings folder (default " +
         defaultSetupDir.string() +
         ")\n"
         "  --help            show this text\n";
}

}  // namespace q6::sim
