#pragma once

#include <optional>
#include <string>
#include <utility>

#include "cli/terminal.h"
#include "core/widgets/dialogs.h"

namespace q6::cli {

// The window's dialogs without a window: message boxes go to the terminal, and what a user would
// type or choose comes from the command line.
class TerminalDialogs final : public Dialogs {
 public:
  explicit TerminalDialogs(Terminal& terminal) : terminal_(terminal) {}

  void ShowMessage(const std::string& text) override { terminal_.message(text); }
  void ShowModal(Form&) override {}
  // Only the compatibility check shows an error box: the dimmer's protocol is not supported.
  void ShowError(const std::string& text, const std::string&) override {
    errorShown_ = true;
    terminal_.message(text);
  }
  std::optional<std::string> InputPassword(const std::string&, const std::string&,
                                           const std::string&) override {
    return std::exchange(password_, std::nullopt);
  }
  std::optional<std::string> SaveFileName(const SaveFileRequest&) override {
    return std::exchange(fileName_, std::nullopt);
  }
  std::optional<std::string> OpenFileName(const SaveFileRequest&) override {
    return std::exchange(fileName_, std::nullopt);
  }
  bool Confirm(const std::string&) override { return confirm_; }

  // The entry of the next password request.
  void answerPassword(std::string password) { password_ = std::move(password); }
  // The choice of the next file dialog, open or save.
  void answerFileName(std::string name) { fileName_ = std::move(name); }
  // The answer to every question.
  void answerConfirmations(bool yes) { confirm_ = yes; }
  bool errorShown() const { return errorShown_; }

 private:
  Terminal& terminal_;
  std::optional<std::string> password_;
  std::optional<std::string> fileName_;
  bool confirm_ = false;
  bool errorShown_ = false;
};

}  // namespace q6::cli
