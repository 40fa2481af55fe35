// Any bytes as the program settings file quendaris6.ini, through a start of the program, its
// close and the next start: loading never fails hard, a refused file brings the defaults and says
// so once, and the file the close leaves loads at the next start to the same controls. The file
// stays in memory (reading it from disk has its own tests). A first byte of 1, 2 or 3 makes the
// file one byte below, at or above the size limit, the rest of the input repeated (see FileOf).

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/files/file_path.h"
#include "core/files/ini_file.h"
#include "core/shell/folders.h"
#include "fuzz/fuzz_program.h"

namespace {

using q6::IniLoadResult;
using q6::TForm1;
using q6::fuzz::Expect;

struct Controls {
  std::string port;
  std::string language;
  std::string logPath;
  std::string shownLogPath;
  friend bool operator==(const Controls&, const Controls&) = default;
};

Controls ControlsOf(TForm1& form) {
  return {form.comm.CbComPort.text(), form.LanguageCode, form.PathDatalog,
          form.datalog.Lb_datalogpath.text()};
}

// The sizes a first byte asks for: one byte below, at and above the limit. A table, not
// comparisons, so the fuzzer is not pointed to these bytes.
constexpr std::array<std::size_t, 256> kLargeSizes = [] {
  std::array<std::size_t, 256> sizes{};
  sizes[1] = q6::kMaxIniFileBytes - 1;
  sizes[2] = q6::kMaxIniFileBytes;
  sizes[3] = q6::kMaxIniFileBytes + 1;
  return sizes;
}();

// FNV-1a.
std::uint32_t Hash(std::string_view bytes) {
  std::uint32_t hash = 2166136261U;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return hash;
}

// A large file takes as long as thousands of small ones, and libFuzzer mutates an input that
// reached something new again and again, mostly keeping its first byte: so only one input in
// 16384 of those asking for one, by a hash of the whole input, gets it (one in 1024 left a fifth
// of the time for all other inputs). The rest is the file as it is.
std::string FileOf(std::string_view input) {
  const std::size_t size = input.empty() ? 0 : kLargeSizes[static_cast<unsigned char>(input[0])];
  if (size == 0 || input.size() < 2 || Hash(input) % 16384 != 0) return std::string(input);
  input.remove_prefix(1);
  std::string file(input);
  while (file.size() < size) file.append(file, 0, std::min(file.size(), size - file.size()));
  return file;
}

// The file holding `bytes` as the program reads it.
IniLoadResult Read(TForm1& form, std::string bytes) {
  return q6::IniFromBytes(std::move(bytes), q6::FilePath(q6::SettingsFilePath(form.PathSetup)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  q6::fuzz::FuzzProgram& program = q6::fuzz::SharedProgram();
  TForm1& form = program.form();
  const auto& messages = program.platform.messages;
  // A run tells of a settings file it cannot take once; the program lives as long as the fuzzer.
  static bool told = false;

  // The start: a refused file brings the defaults, which it writes over the file.
  std::string file = FileOf(std::string_view(reinterpret_cast<const char*>(data), size));
  IniLoadResult loaded = Read(form, file);
  const auto defaults = form.TakeProgramSettings(loaded);
  Expect(defaults.has_value() == loaded.damaged, "only a refused file is replaced");
  if (loaded.damaged) {
    Expect(messages.size() == (told ? 0U : 1U), "a refused file is reported once");
    Expect(messages.empty() || messages[0].find("gelesen") != std::string::npos,
           "the message tells the file was not read");
    const std::string logPath = q6::DefaultDatalogPath(form.PathMyDocs);
    Expect(ControlsOf(form) == Controls{"COM1", "ger", logPath, logPath},
           "a refused file changes nothing");
    file = q6::IniFileBytes(*defaults, q6::IniEncoding::Utf8);
  } else {
    Expect(messages.empty(), "a file that loads says nothing");
  }
  told = told || !messages.empty();
  const Controls started = ControlsOf(form);

  // The close reads the file again, which holds what the start read or wrote.
  const std::size_t before = messages.size();
  if (const auto saved =
          form.ProgramSettingsToSave(defaults ? Read(form, file) : std::move(loaded)))
    file = q6::IniFileBytes(*saved, q6::IniEncoding::Utf8);
  else
    Expect(told || messages.size() == before + 1, "a file the close leaves alone is reported");
  told = told || !messages.empty();

  const IniLoadResult again = Read(form, std::move(file));
  Expect(!again.damaged && again.error.empty(), "the file the close leaves loads");
  const std::size_t reported = messages.size();
  form.TakeProgramSettings(again);
  Expect(messages.size() == reported, "the next start says nothing");
  Expect(ControlsOf(form) == started, "the next start shows the same controls");
  return 0;
}
