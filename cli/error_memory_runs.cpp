/*
 * Holds the two commands for the dimmer's error memory. read-errors refuses an existing output
 * file unless overwriting is allowed. Once online it presses the window's read button, and after
 * each tick it waits for the window's read request to clear. Then it either lets the window export
 * its table as a sheet or turns the window's error table into text, CSV or JSON itself.
 * clear-errors presses the window's clear button and ends when the window gives that button back.
 */
#include <filesystem>

#include "cli/command_runs.h"
#include "cli/csv.h"
#include "cli/messages.h"
#include "cli/window_offers.h"
#include "core/device/error_memory.h"
#include "core/files/atomic_file.h"
#include "core/files/extension_rule.h"
#include "core/files/file_path.h"

namespace q6::cli {
namespace {

// Columns of the window's error table.
constexpr int kNumberColumn = 0;
constexpr int kTimeColumn = 1;
constexpr int kFaultColumn = 2;

// The output file the command would replace, named as the command writes it.
std::string OutputFile(const Invocation& invocation) {
  // Only the sheet export goes through the extension rule, so the existence check and the reported
  // name follow the name that export uses; text and CSV keep the name as given.
  if (invocation.format == ErrorListFormat::Xls)
    return ApplyExtensionRule(invocation.output, ".xls");
  return invocation.output;
}

class ReadErrorsRun final : public CommandRun {
 public:
  bool prepare(Session& session) override {
    const Invocation& invocation = session.invocation();
    // An empty output means standard output, so there is nothing to replace.
    if (invocation.output.empty() || invocation.overwrite) return true;
    std::error_code ec;
    // With an error code passed, a failed check yields false instead of throwing, and the run goes
    // on.
    if (!std::filesystem::exists(FilePath(OutputFile(invocation)), ec)) return true;
    session.say(kRowExists, OutputFile(invocation));
    // Ending here makes start() return before the port is activated.
    session.finish(ExitCode::BadInput);
    return false;
  }
  void online(Session& session) override {
    session.form().errmem.err_mem_read_bt.click();
    reading_ = true;
  }
  void afterTick(Session& session) override {
    // reading_ is set only by the click in online, and it is cleared on the first tick where the
    // window's request has ended, so the result is taken once.
    if (!reading_ || session.form().ErrMemoryReadRequest) return;
    reading_ = false;
    if (session.invocation().format == ErrorListFormat::Xls)
      exportSheet(session);
    else
      writeList(session);
  }

 private:
  // The window's own export of its table.
  static void exportSheet(Session& session) {
    // The window's save reports any trouble as a message, so a higher count after the click means
    // it failed.
    const std::size_t shown = session.messageCount();
    // The answer is placed before the click so that the file-name question raised by the save gets
    // the output name.
    session.dialogs().answerFileName(session.invocation().output);
    session.form().frame.Fehlerdateispeichern1.click();
    if (session.messageCount() > shown) {
      session.finish(ExitCode::Failed);
      return;
    }
    const std::string file = OutputFile(session.invocation());
    session.report().add("file", file);
    session.say(kRowSaved, file);
    session.finish(ExitCode::Done);
  }

  // The rows of the table that hold an entry, newest first, numbered as the table numbers them.
  static void writeList(Session& session) {
    const Invocation& invocation = session.invocation();
    const Grid& table = session.form().errmem.StgFehlerspeicher;
    JsonArray entries;
    std::string csv = CsvLine({"nr", "time", "faults"});
    // Rows run from 1 up to kErrorRingEntries; a row whose time and faults are both empty is
    // skipped, and the number is read only for rows that are kept.
    for (int row = 1; row <= kErrorRingEntries; ++row) {
      const std::string& time = table.cell(kTimeColumn, row);
      const std::string& faults = table.cell(kFaultColumn, row);
      if (time.empty() && faults.empty()) continue;
      const std::string& number = table.cell(kNumberColumn, row);
      JsonObject entry;
      // Shown turns "7" into the JSON number 7, but keeps "07" or "7." as strings.
      entry.add("nr", JsonValue::Shown(number)).add("time", time).add("faults", faults);
      entries.emplace_back(std::move(entry));
      csv += CsvLine({number, time, faults});
    }
    JsonObject list;
    list.add("entries", std::move(entries));
    // The text form prints each entry as one line, for example "3  12:00  F2".
    const std::string content = invocation.format == ErrorListFormat::Csv ? csv : ToText(list);
    if (!invocation.output.empty()) {
      // A returned text describes the failure, and the run then ends as Failed.
      if (const auto failure = WriteFileAtomically(FilePath(invocation.output), content)) {
        session.say(kRowNotSaved, *failure);
        session.finish(ExitCode::Failed);
        return;
      }
      session.report().add("file", invocation.output);
      session.say(kRowSaved, invocation.output);
    } else if (!invocation.json) {
      session.out() << content;
    }
    // "entries" is the list's only member, so the report gets the array itself and not a wrapping
    // object.
    if (invocation.json) session.report().add("entries", list.members().front().second);
    session.finish(ExitCode::Done);
  }

  bool reading_ = false;
};

class ClearErrorsRun final : public CommandRun {
 public:
  bool prepare(Session& session) override {
    return RequireOffered(session, session.form().errmem.err_mem_clear_bt.name());
  }
  void online(Session& session) override {
    session.form().errmem.err_mem_clear_bt.click();
    clearing_ = true;
  }
  // The window gives the button back once the dimmer has had its time to erase the ring.
  void afterTick(Session& session) override {
    const Button& clear = session.form().errmem.err_mem_clear_bt;
    // A nonzero tag or a disabled button means the window is still waiting for the erase;
    // clearing_ keeps ticks before the click from ending the run.
    if (!clearing_ || clear.tag() != 0 || !clear.enabled()) return;
    session.say(kRowErrorsCleared);
    session.finish(ExitCode::Done);
  }

 private:
  bool clearing_ = false;
};

}  // namespace

std::unique_ptr<CommandRun> MakeReadErrorsRun() { return std::make_unique<ReadErrorsRun>(); }
std::unique_ptr<CommandRun> MakeClearErrorsRun() { return std::make_unique<ClearErrorsRun>(); }

}  // namespace q6::cli
