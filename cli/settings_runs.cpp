#include <filesystem>

#include "cli/command_runs.h"
#include "cli/messages.h"
#include "cli/window_offers.h"
#include "core/device/eeprom_map.h"
#include "core/files/extension_rule.h"
#include "core/files/file_path.h"
#include "core/files/settings_keys.h"

namespace q6::cli {
namespace {

// The window's menu commands for a kind of settings file, and the control whose access level
// decides whether the window offers them.
struct SettingsMenu {
  const SettingsFileKind& kind;
  const char* load;
  const char* save;
  const char* gate;
};

SettingsMenu MenuFor(SettingsFile file) {
  switch (file) {
    case SettingsFile::Device:
      return {kDeviceSettingsFile, "MpGeraetedatenLaden", "MpGeraetedatenSpeichern",
              "MpGeraetedatenLaden"};
    case SettingsFile::Product:
      return {kProductDataFile, "Produktdatenladen1", "Produktdatenspeichern1", "MpProduktion"};
    case SettingsFile::Profile:
      break;
  }
  return {kDimmProfileFile, "MpDimmProfilLaden", "MpDimmProfilSpeichern", "MpDimmProfilLaden"};
}

void Click(Session& session, const char* item) { session.form().findAs<MenuItem>(item)->click(); }

std::string Hex(std::uint16_t address) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", unsigned{address});
  return text;
}

// Each word of the settings write once, in the order the write sends them.
template <typename Visit>
void ForEachWrittenWord(Visit visit) {
  std::uint32_t previous = 0x10000;
  for (const auto& [first, last] : kSettingsWriteRanges)
    for (std::uint32_t address = first; address <= last; address += 2) {
      if (address != previous) visit(static_cast<std::uint16_t>(address));
      previous = address;
    }
}

// The written words whose values differ between two images, named as the EEPROM table names
// them; `before` and `after` label the two values.
JsonArray Differences(const EepImage& names, const EepImage& first, const EepImage& second,
                      const char* firstLabel, const char* secondLabel) {
  JsonArray words;
  ForEachWrittenWord([&](std::uint16_t address) {
    const std::uint16_t a = EepWord(first, address);
    const std::uint16_t b = EepWord(second, address);
    if (a == b) return;
    JsonObject word;
    word.add("address", Hex(address))
        .add("name", names[static_cast<std::size_t>(EepIndex(address))].Name)
        .add(firstLabel, a)
        .add(secondLabel, b);
    words.emplace_back(std::move(word));
  });
  return words;
}

class ReadSettingsRun final : public CommandRun {
 public:
  bool prepare(Session& session) override {
    return RequireOffered(session, MenuFor(session.invocation().kind).gate);
  }
  void online(Session& session) override {
    const SettingsMenu menu = MenuFor(session.invocation().kind);
    const std::string& file = session.invocation().file;
    const std::size_t shown = session.messageCount();
    session.dialogs().answerFileName(file);
    Click(session, menu.save);
    // The window reports a file it could not write, and nothing else.
    if (session.messageCount() > shown) {
      session.finish(ExitCode::Failed);
      return;
    }
    const std::string saved = ApplyExtensionRule(file, menu.kind.extension);
    session.report().add("file", saved);
    session.say(kRowSaved, saved);
    session.finish(ExitCode::Done);
  }
};

class WriteSettingsRun final : public CommandRun {
 public:
  bool prepare(Session& session) override {
    const std::string& file = session.invocation().file;
    // The window would load a missing file as all defaults; written to a dimmer, a mistyped name
    // would set every value to its default.
    std::error_code ec;
    if (!std::filesystem::exists(FilePath(file), ec)) {
      session.say(kRowNoSuchFile, file);
      session.finish(ExitCode::BadInput);
      return false;
    }
    return RequireOffered(session, MenuFor(session.invocation().kind).gate);
  }

  void online(Session& session) override {
    const SettingsMenu menu = MenuFor(session.invocation().kind);
    TForm1& window = session.form();
    const std::size_t shown = session.messageCount();
    session.dialogs().answerFileName(session.invocation().file);
    Click(session, menu.load);
    // The window tells why it could not load the file.
    if (session.messageCount() > shown) {
      session.finish(ExitCode::BadInput);
      return;
    }
    if (!window.comm.uC_send_bt.enabled()) {
      session.say(kRowTimesOutOfOrder, TimesOutOfOrder(window, menu.kind));
      session.finish(ExitCode::BadInput);
      return;
    }
    JsonArray changes =
        Differences(window.EepRData, window.EepRData, window.EepWData, "dimmer", "new");
    session.say(kRowChanges, std::to_string(changes.size()));
    session.report().add("changes", std::move(changes));
    if (session.invocation().dryRun) {
      session.say(kRowDryRun);
      session.finish(ExitCode::Done);
      return;
    }
    // What the write sends: nothing changes the write image until the batch goes out.
    written_ = window.EepWData;
    window.comm.uC_send_bt.click();
  }

  // Half a batch would leave the dimmer with some words new and some old, and without the command
  // to take them over: a stop that comes while the batch is on the line waits until it is out.
  void interrupted(Session& session) override {
    stopping_ = session.form().SioState == kWriteAnswerState;
    if (!stopping_) CommandRun::interrupted(session);
  }

  void afterTick(Session& session) override {
    const TForm1& window = session.form();
    if (stopping_ && window.SioState != kWriteAnswerState) {
      CommandRun::interrupted(session);
      return;
    }
    if (!written_ || window.EepWriteRequest || window.EepReadRequest || !window.EepSynchron) return;
    JsonArray wrong = Differences(window.EepRData, *written_, window.EepRData, "written", "read");
    const bool verified = wrong.empty();
    session.report().add("verified", verified);
    if (verified) {
      int words = 0;
      ForEachWrittenWord([&words](std::uint16_t) { ++words; });
      session.say(kRowWrittenAndVerified, std::to_string(words));
      session.finish(ExitCode::Done);
      return;
    }
    session.say(kRowVerifyFailed, std::to_string(wrong.size()));
    session.report().add("mismatches", std::move(wrong));
    session.finish(ExitCode::VerifyFailed);
  }

 private:
  // The keys of the file whose time fields the window has marked invalid.
  static std::string TimesOutOfOrder(const TForm1& window, const SettingsFileKind& kind) {
    std::string keys;
    for (const SettingsSection& section : kind.sections)
      for (const SettingKey* key : section.loadOrder) {
        if (key->kind != KeyKind::Time) continue;
        const auto* field = window.findAs<TimeField>(std::string(key->control));
        if (field->color() != colors::kInvalid) continue;
        if (!keys.empty()) keys += ", ";
        keys += key->name;
      }
    return keys;
  }

  // The sequencer's state while the write batch is on the line.
  static constexpr int kWriteAnswerState = 8;

  std::optional<EepImage> written_;
  bool stopping_ = false;
};

}  // namespace

std::unique_ptr<CommandRun> MakeReadSettingsRun() { return std::make_unique<ReadSettingsRun>(); }
std::unique_ptr<CommandRun> MakeWriteSettingsRun() { return std::make_unique<WriteSettingsRun>(); }

}  // namespace q6::cli
