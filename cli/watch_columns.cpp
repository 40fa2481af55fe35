/*
 * Turns the window's live view into one watch line. A fixed table gives each column's key, its
 * control and how the view shows its value. WatchHeader and WatchValues both walk that table, so
 * header names and value keys come out in the same order. Edits give their text, labels give the
 * number before the unit, and lamps give 1 or 0 by colour. The time, state and dimmer clock
 * columns always come first.
 */
#include "cli/watch_columns.h"

#include <array>
#include <cstdio>

namespace q6::cli {
namespace {

// Where the view shows a value: an edit's text, a number with its unit after a blank in a label,
// or a lamp.
enum class Shown { Text, Number, Lamp };

struct Column {
  const char* key;
  const char* control;
  Shown shown;
};

// The order here is the column order of both the header and every line, so a column added here
// appears in both.
constexpr std::array kColumns = {
    Column{"uac_v", "EdUac", Shown::Text},
    Column{"uac_set_v", "EdUAcSollSps", Shown::Text},
    Column{"freq_hz", "EdFreqIst", Shown::Text},
    Column{"freq_set_hz", "EdFreqSoll", Shown::Text},
    Column{"uz_v", "EdUz", Shown::Text},
    Column{"idc_a", "EdIdc", Shown::Text},
    Column{"pdc_w", "EdPDc", Shown::Text},
    Column{"temp1_c", "EdKkTemp1", Shown::Text},
    Column{"temp2_c", "EdKkTemp2", Shown::Text},
    Column{"saving_set_pct", "PRedSoll", Shown::Number},
    Column{"saving_pct", "PRedIst", Shown::Number},
    Column{"hours_total", "bhz_all", Shown::Number},
    Column{"hours_dimmed", "bhz_dim", Shown::Number},
    Column{"lamp_green", "LedGreen", Shown::Lamp},
    Column{"lamp_yellow", "LedYellow", Shown::Lamp},
    Column{"lamp_red", "LedRed", Shown::Lamp},
};

JsonValue ValueOf(const TForm1& window, const Column& column) {
  switch (column.shown) {
    case Shown::Text:
      return JsonValue::Shown(window.findAs<Edit>(column.control)->text());
    case Shown::Number: {
      const std::string& caption = window.findAs<Label>(column.control)->caption();
      // When the caption has no blank, find returns npos and substr keeps the whole caption; "42
      // %" gives "42".
      return JsonValue::Shown(caption.substr(0, caption.find(' ')));
    }
    case Shown::Lamp: {
      const Rgb colour = window.findAs<Indicator>(column.control)->color();
      // A lamp counts as lit in any colour other than the unlit or panel colour.
      return colour != colors::kUnlit && colour != colors::kPanel ? 1 : 0;
    }
  }
  return "";
}

}  // namespace

std::vector<std::string> WatchHeader() {
  std::vector<std::string> header = {"time", "state", "dimmer_clock"};
  for (const Column& column : kColumns) header.emplace_back(column.key);
  return header;
}

JsonObject WatchValues(const TForm1& window, const LocalDateTime& now) {
  char time[32];
  std::snprintf(time, sizeof time, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  JsonObject values;
  values.add("time", time)
      .add("state", window.frame.SbZustand.panelText(0))
      .add("dimmer_clock", DimmerClockText(window));
  for (const Column& column : kColumns) values.add(column.key, ValueOf(window, column));
  return values;
}

std::string DimmerClockText(const TForm1& window) {
  std::string text;
  for (const char c : window.live.uC_Zeit.caption())
    if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
  return text;
}

}  // namespace q6::cli
