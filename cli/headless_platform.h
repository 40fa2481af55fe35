#pragma once

#include "core/shell/platform_services.h"

namespace q6::cli {

// No screen: the window keeps its design size.
class NoScreen final : public ScreenMetrics {
 public:
  int windowPixelsPerInch() const override { return 96; }
  int screenPixelsPerInch() const override { return 96; }
  PixelSize workArea() const override { return {}; }
  PixelSize controlSize(const std::string&) const override { return {}; }
};

// The user's dates and times, with a decimal point in every number, as scripts read them.
class ScriptLocale final : public UserLocale {
 public:
  explicit ScriptLocale(const UserLocale& user) : user_(user) {}
  char decimalSeparator() const override { return '.'; }
  std::string shortDateText(const LocalDateTime& when) const override {
    return user_.shortDateText(when);
  }
  std::string longTimeText(const LocalDateTime& when) const override {
    return user_.longTimeText(when);
  }

 private:
  const UserLocale& user_;
};

}  // namespace q6::cli
