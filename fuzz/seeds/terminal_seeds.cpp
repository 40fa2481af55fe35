// Writes the seed corpus of terminal_fuzz: the system calls of real transfers on a serial line at
// 38400 baud (a byte every quarter millisecond), each echo a little later than its byte.
//   terminal_seeds fuzz/corpus/terminal_fuzz
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/checks/terminal_script.h"

namespace {

using q6::fuzz::terminal::EncodeOutcome;
using q6::fuzz::terminal::kWrite;
using Outcome = q6::fuzz::terminal::Outcome;

// The time bytes of a step (see Takes): about 10 us, 0.3 ms, 1.5 ms and 0.1 s.
constexpr std::uint8_t kInstant = 1;
constexpr std::uint8_t kByteTime = 6;
constexpr std::uint8_t kEchoTime = 14;
constexpr std::uint8_t kStall = 112;

class Script {
 public:
  // The transfers' timeouts: 250 ms between bytes, 1 ms a byte and the port's read timeout on
  // top for a read, 10 ms a byte and 20 ms on top for a write.
  explicit Script(int readTimeout)
      : bytes_{250, 1, static_cast<std::uint8_t>(readTimeout / 4), 10, 20} {}

  Script& Write(std::size_t count) { return Transfer(kWrite, count); }
  Script& Read(std::size_t count) { return Transfer(0, count); }
  Script& Call(Outcome outcome, int amount = 1, std::uint8_t time = kInstant) {
    bytes_.push_back(EncodeOutcome(outcome, amount));
    bytes_.push_back(time);
    return *this;
  }
  // A byte echoed by the dimmer: the read waits for it, then takes it.
  Script& Echo(int count = 1) {
    return Call(Outcome::Moves, 1, kEchoTime).Call(Outcome::Moves, count);
  }

  void Save(const std::string& path) const {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes_.data()), static_cast<long>(bytes_.size()));
  }

 private:
  Script& Transfer(std::uint8_t kind, std::size_t count) {
    bytes_.push_back(static_cast<std::uint8_t>(kind | (count - 1)));
    return *this;
  }

  std::vector<std::uint8_t> bytes_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: terminal_seeds CORPUS_FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";

  // A log-on, byte for byte: each byte written at once, its echo read back.
  Script logOn(200);
  for (int i = 0; i < 5; ++i) logOn.Write(1).Call(Outcome::Moves).Read(1).Echo();
  logOn.Save(folder + "log_on_byte_by_byte");

  // A record in one chunk; its echo arrives in the pieces the terminal hands over.
  Script chunk(200);
  chunk.Write(5).Call(Outcome::Moves, 5, kByteTime).Read(5).Echo(2).Echo(1).Echo(2);
  chunk.Save(folder + "record_in_pieces");

  // A full output queue takes the bytes in parts; a signal breaks into the waits.
  Script busy(200);
  busy.Write(16)
      .Call(Outcome::Moves, 6)
      .Call(Outcome::WouldBlock)
      .Call(Outcome::Interrupted, 1, kByteTime)
      .Call(Outcome::Moves, 1, kEchoTime)
      .Call(Outcome::Moves, 10)
      .Read(16)
      .Call(Outcome::Moves, 1, kEchoTime)
      .Call(Outcome::Interrupted)
      .Echo(9)
      .Call(Outcome::Moves, 1, kStall)
      .Call(Outcome::WouldBlock)
      .Echo(7);
  busy.Save(folder + "busy_line_and_signals");

  // No dimmer: the byte goes out, no echo comes within the read timeout.
  Script silent(30);
  silent.Write(1).Call(Outcome::Moves).Read(1).Call(Outcome::Quiet);
  silent.Save(folder + "silent_dimmer");

  // The dimmer program ends in the middle of a record: its side of the line hangs up.
  Script gone(200);
  gone.Write(3).Call(Outcome::Moves, 3).Read(3).Echo(1).Call(Outcome::HangsUp, 0);
  gone.Save(folder + "dimmer_gone_mid_record");

  // The adapter is pulled: the terminal reports an error.
  Script pulled(200);
  pulled.Write(2).Call(Outcome::Moves, 1).Call(Outcome::Fails, 0);
  pulled.Save(folder + "adapter_pulled");
  return 0;
}
