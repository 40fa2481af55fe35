/*
 * Translates the user interface by looking up rows of the text table. GetInfoString picks the
 * table column from whichever language menu item is checked. ApplyLanguage pushes that text into
 * the captions, radio items and message fields listed by the three row tables, then asks the other
 * windows to refresh. SelectLanguage checks exactly one menu item, stores its code and reapplies,
 * and SelectStartupLanguage replays a stored code through the matching click handler.
 */
#include "core/language/caption_rows.h"
#include "core/shell/form1.h"

namespace q6 {

// Returns an empty string for a row outside the table, so a bad row yields blank text rather than
// an out-of-range read.
std::string TForm1::GetInfoString(int row) const {
  if (row < 0 || row >= kTextRows) return {};
  // German is the result when no language item is checked; if several were checked, the first
  // match in this chain wins.
  Language column = Language::German;
  if (frame.english1.checked())
    column = Language::English;
  else if (frame.german1.checked())
    column = Language::German;
  else if (frame.Schwe1.checked())
    column = Language::Swedish;
  else if (frame.Franzsich1.checked())
    column = Language::French;
  else if (frame.tuerk1.checked())
    column = Language::Turkish;
  // The column index is the numeric value of Language, so table columns must follow the enum's
  // order; for example, row 50 with the French item checked reads kTextTable[50][French].
  return kTextTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void TForm1::ApplyLanguage() {
  for (const auto& [row, window, name] : CaptionRows()) {
    Form& target = languageWindow(window);
    // A row whose control name equals the window's own name captions the window itself; an unknown
    // name gives nullptr and the row is skipped.
    CaptionedControl* control =
        name == target.name() ? &target : target.findAs<CaptionedControl>(name);
    if (control) control->setCaption(GetInfoString(row));
  }
  for (const auto& [row, name, item] : ItemRows())
    if (auto* group = findAs<RadioGroup>(name)) group->setItem(item, GetInfoString(row));
  for (const auto& [row, field] : MessageRows()) Msg.*field = GetInfoString(row);
  ShowErrorGridHeadings();
  modes.Memo1.clear();
  // The button reads row 101 while the serial link is started and row 50 otherwise, so its caption
  // stays matched to what a press will do.
  comm.BtComActivate.setCaption(GetInfoString(sio_started ? kRowComStop : kRowComActivate));
  portForm_.ShowTexts();
  trendForm_.ShowTexts();
  ShowPortTarget();
}

Form& TForm1::languageWindow(LanguageWindow window) {
  switch (window) {
    case LanguageWindow::Info:
      return infofenst_;
    case LanguageWindow::Ports:
      return portForm_;
    case LanguageWindow::Trend:
      return trendForm_;
    case LanguageWindow::Main:
      break;
  }
  // Main, and any value not listed, resolves to the main form.
  return *this;
}

void TForm1::SelectLanguage(MenuItem& item, const char* code) {
  // LanguageCode is set before ApplyLanguage so that code reading it during the refresh sees the
  // new language.
  LanguageCode = code;
  // Unchecks every other item, leaving the chosen one as the only checked item that GetInfoString
  // tests.
  for (MenuItem* other :
       {&frame.german1, &frame.english1, &frame.Schwe1, &frame.Franzsich1, &frame.tuerk1})
    other->setChecked(other == &item);
  ApplyLanguage();
}

void TForm1::german1Click() { SelectLanguage(frame.german1, "ger"); }
void TForm1::english1Click() { SelectLanguage(frame.english1, "eng"); }
void TForm1::Schwe1Click() { SelectLanguage(frame.Schwe1, "schw"); }
void TForm1::Franzsich1Click() { SelectLanguage(frame.Franzsich1, "franz"); }
void TForm1::tuerk1Click() { SelectLanguage(frame.tuerk1, "tuerk"); }

bool TForm1::SelectStartupLanguage() {
  // "none" returns false and leaves the menus untouched; any other value returns true.
  if (LanguageCode == "none") return false;
  if (LanguageCode == "eng")
    english1Click();
  else if (LanguageCode == "ger")
    german1Click();
  else if (LanguageCode == "schw")
    Schwe1Click();
  else if (LanguageCode == "franz")
    Franzsich1Click();
  else if (LanguageCode == "tuerk")
    tuerk1Click();
  return true;
}

}  // namespace q6
