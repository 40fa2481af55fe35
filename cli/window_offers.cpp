#include "cli/window_offers.h"

#include <algorithm>

#include "cli/messages.h"
#include "cli/session.h"
#include "core/service/access_levels.h"

namespace q6::cli {

bool RequireOffered(Session& session, const std::string& control) {
  const auto table = LevelTable();
  const auto row = std::ranges::find(table, control, &LevelRow::control);
  if (row == table.end()) return true;
  // Only what the level switches counts: a button the offline window disables is still offered.
  const Control& shown = *session.form().find(control);
  if (row->what == LevelSwitch::Enabled ? shown.enabled() : shown.visible()) return true;
  const auto level = std::ranges::find(row->on, true) - row->on.begin();
  session.say(kRowNeedsLevel, std::to_string(level));
  session.finish(ExitCode::BadInput);
  return false;
}

}  // namespace q6::cli
