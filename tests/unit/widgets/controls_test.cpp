/*
 * Checks the toolkit's controls as models without a screen: clamping and change events of spin
 * fields, detaching handlers, selection in radio groups and combo boxes, timers, observers, a
 * grid's changed cells and picked rows, finding controls by name and kind, and an indicator's
 * colour in words. Several tests separate changes made by the program from the user's picks, which
 * fire handlers differently.
 */
#include "core/widgets/controls.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/widgets/form.h"
#include "core/widgets/grid.h"

namespace q6 {
namespace {

// Logs the Property of each observer call, one entry per notice.
struct Recorder {
  explicit Recorder(Control& control) {
    control.observe([this](Property p) { seen.push_back(p); });
  }
  std::vector<Property> seen;
};

TEST(SpinField, ClampsToNearestBoundAndTellsOnlyRealChanges) {
  // After the two names come minimum 0, maximum 67 and start 30. Setting 100 clamps to 67, 67
  // again changes nothing, -5 clamps to 0, so OnChange and the observer each see three changes.
  SpinField spin("UdWt1", "EdWtRed1", 0, 67, 30);
  Recorder recorder(spin);
  int changes = 0;
  spin.OnChange.attach([&] { ++changes; });

  struct Case {
    int set;
    int expected;
  };
  for (const auto [set, expected] : {Case{100, 67}, Case{67, 67}, Case{-5, 0}, Case{12, 12}}) {
    spin.setValue(set);
    EXPECT_EQ(spin.value(), expected) << "set " << set;
  }
  EXPECT_EQ(changes, 3);  // 67 again changes nothing
  EXPECT_EQ(recorder.seen.size(), 3u);
}

TEST(SpinField, ChangingSeesTheRequestedValueBeforeClamping) {
  // The sixth argument, 5, is the step, as stepping from 25 to 30 below shows. OnChanging gets the
  // raw 80 while value() still holds 70; the value then clamps to 75.
  SpinField spin("UdUmschaltfrequenz", "EdUmschaltfrequenz", 60, 75, 70, 5);
  std::vector<int> requested;
  spin.OnChanging.attach([&](int value) {
    requested.push_back(value);
    EXPECT_EQ(spin.value(), 70) << "runs before the new value is taken";
  });
  spin.setValue(80);
  EXPECT_EQ(requested, std::vector<int>{80});
  EXPECT_EQ(spin.value(), 75);
}

TEST(SpinField, NarrowingTheRangeMovesTheValueInside) {
  SpinField spin("UdTimePRedUp", "EdTimePRedUp", 5, 600, 5, 5);
  // Raising the minimum to 25 pulls the value 5 up with it, and a step down at the minimum stays
  // there.
  spin.setMin(25);
  EXPECT_EQ(spin.value(), 25);
  spin.stepDown();
  EXPECT_EQ(spin.value(), 25);
  spin.stepUp();
  EXPECT_EQ(spin.value(), 30);
}

TEST(SpinField, ShowsAPlainNumberOutsideTheRangeUntilTheNextStep) {
  SpinField spin("UdUacManuell", "EdUacManuell", 80, 250, 230);
  int changes = 0;
  spin.OnChange.attach([&] { ++changes; });
  struct Case {
    int shown;
    void (SpinField::*step)();
    const char* before;
    int value;
    const char* after;
  };
  // showNumber puts any number in the text while value() holds the nearest bound, and the next
  // step leaves from that bound: 50 steps up to 80, not 81, and 500 down to 250, while 120 inside
  // the range steps up by 1 to 121. Each case counts one change, the repeat of the same number
  // adding none.
  for (const auto& [shown, step, before, value, after] :
       {Case{50, &SpinField::stepUp, "50", 80, "80"},
        Case{500, &SpinField::stepDown, "500", 250, "250"},
        Case{120, &SpinField::stepUp, "120", 120, "121"}}) {
    changes = 0;
    spin.showNumber(shown);
    spin.showNumber(shown);
    EXPECT_EQ(spin.text(), before);
    EXPECT_EQ(spin.value(), value) << "the up-down holds the nearest bound";
    EXPECT_EQ(changes, 1) << "the same number again changes nothing";
    (spin.*step)();
    EXPECT_EQ(spin.text(), after) << shown;
  }
}

TEST(Event, DetachedHandlerStaysSilentUntilAttachedAgain) {
  Edit edit("EdGeraeteNr");
  int calls = 0;
  edit.OnChange.attach([&] { ++calls; });
  // detach hands back the handler so it can be attached again; meanwhile setText fires nothing.
  auto handler = edit.OnChange.detach();
  edit.setText("00042");
  EXPECT_EQ(calls, 0);
  edit.OnChange.attach(std::move(handler));
  edit.setText("00043");
  EXPECT_EQ(calls, 1);
}

TEST(ItemList, IndexOutsideTheItemsSelectsNothing) {
  RadioGroup group("RgNetzSetup", "Betriebsmodi", {"Kabelnetz", "Freileitungsnetz"}, 0);
  int clicks = 0;
  group.OnClick.attach([&] { ++clicks; });
  // Index 5 lies outside the two items and selects nothing, giving -1 and empty text; indices 1
  // and 5 each count a click, while -1 again is no change.
  group.setItemIndex(1);
  EXPECT_EQ(group.text(), "Freileitungsnetz");
  group.setItemIndex(5);
  EXPECT_EQ(group.itemIndex(), -1);
  EXPECT_EQ(group.text(), "");
  group.setItemIndex(-1);
  EXPECT_EQ(clicks, 2) << "a radio group tells every real change, also the program's";
}

TEST(ComboBox, OnlyTheUsersPickRunsTheHandler) {
  ComboBox combo("CbComPort", {"COM1", "COM2"}, 0);
  int changes = 0;
  combo.OnChange.attach([&] { ++changes; });
  // setItemIndex from the program runs no handler; each pick does, even picking 1 while 1 is
  // already selected.
  combo.setItemIndex(1);
  EXPECT_EQ(changes, 0);
  combo.pick(1);
  combo.pick(0);
  EXPECT_EQ(changes, 2) << "a pick runs the handler even when it repeats the selection";
  EXPECT_EQ(combo.text(), "COM1");
}

TEST(Timer, FiresOnlyWhileEnabled) {
  Timer timer("SPStimer", 100, false);
  int ticks = 0;
  timer.OnTimer.attach([&] { ++ticks; });
  // The timer starts disabled, so this first fire does nothing.
  timer.fire();
  timer.setEnabled(true);
  timer.fire();
  EXPECT_EQ(ticks, 1);
}

TEST(Control, ObserverMayLeaveWhileBeingTold) {
  Label label("LbZeit");
  Control::ObserverId id = 0;
  int calls = 0;
  // The observer removes itself during its own call, so the second caption change reaches no one.
  id = label.observe([&](Property) {
    ++calls;
    label.unobserve(id);
  });
  label.setCaption("a");
  label.setCaption("b");
  EXPECT_EQ(calls, 1);
}

TEST(Grid, CollectsChangedCellsUntilTaken) {
  Grid grid("StgRamData", 3, 2);
  // Setting the same text twice records the cell once, and cells come in order of first change. A
  // resize marks everything changed while keeping surviving cells, and taking the changes clears
  // both the flag and the list.
  grid.setCell(1, 2, "x");
  grid.setCell(1, 2, "x");
  grid.setCell(0, 1, "y");
  auto changes = grid.takeChanges();
  EXPECT_FALSE(changes.all);
  EXPECT_EQ(changes.cells, (std::vector<std::pair<int, int>>{{1, 2}, {0, 1}}));
  grid.setSize(4, 2);
  EXPECT_EQ(grid.cell(1, 2), "x") << "resizing keeps the cells that remain";
  EXPECT_TRUE(grid.takeChanges().all);
  EXPECT_TRUE(grid.takeChanges().cells.empty());
}

TEST(Grid, AViewThatDoesNotLookGetsOneRepaintInsteadOfAnEndlessList) {
  Grid grid("StgEeprom", 3, 2);
  // 300 cell changes left untaken collapse into the all flag with an empty list; after taking,
  // single cells are listed again.
  for (int round = 0; round < 100; ++round)
    for (int row = 0; row < 3; ++row) grid.setCell(0, row, std::to_string(round));
  const auto changes = grid.takeChanges();
  EXPECT_TRUE(changes.all);
  EXPECT_TRUE(changes.cells.empty());
  grid.setCell(1, 1, "z");
  EXPECT_EQ(grid.takeChanges().cells, (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST(Grid, OnlyTheUsersPickOfABodyRowRunsTheHandler) {
  Grid grid("StgPorts", 4, 3);
  int picks = 0;
  grid.OnSelectCell.attach([&] { ++picks; });
  // setRow runs no handler, pickRow does. Row 0, the heading, row 4 beyond the grid and negative
  // rows give -1, and shrinking the grid past the selected row clears the selection.
  grid.setRow(2);
  EXPECT_EQ(grid.row(), 2);
  EXPECT_EQ(picks, 0);
  grid.pickRow(3);
  EXPECT_EQ(grid.row(), 3);
  EXPECT_EQ(picks, 1);
  for (int outside : {0, 4, -5}) {
    grid.setRow(outside);
    EXPECT_EQ(grid.row(), -1) << outside << ": the heading and rows that are not there";
  }
  grid.setRow(3);
  grid.setSize(3, 3);
  EXPECT_EQ(grid.row(), -1) << "the picked row went with the resizing";
}

TEST(Form, FindsControlsByNameAndKind) {
  Form form("Form1", "quenDARIS6", 878, 587);
  form.add<Button>("BtComActivate", "COM aktivieren");
  // findAs also checks the control's kind: the button is not found as a Label, and an unknown name
  // gives nullptr.
  EXPECT_NE(form.findAs<Button>("BtComActivate"), nullptr);
  EXPECT_EQ(form.findAs<Label>("BtComActivate"), nullptr);
  EXPECT_EQ(form.find("Nothing"), nullptr);
}

TEST(Indicator, TellsItsColourInWords) {
  struct Case {
    Rgb color;
    const char* words;
  };
  Indicator lamp("LedGreen");
  EXPECT_EQ(lamp.stateText(), "off") << "a new lamp is unlit";
  // The three lit colours and unlit map to fixed words, the panel and inactive-caption colours
  // mean no data, and any other colour is spelt out as its three numbers.
  for (const auto& [color, words] :
       {Case{colors::kLitGreen, "on (green)"}, Case{colors::kLitYellow, "on (yellow)"},
        Case{colors::kLitRed, "on (red)"}, Case{colors::kUnlit, "off"},
        Case{colors::kPanel, "no data"}, Case{colors::kInactiveCaption, "no data"},
        Case{Rgb{1, 2, 3}, "colour 1, 2, 3"}}) {
    lamp.setColor(color);
    EXPECT_EQ(lamp.stateText(), words);
  }
}

}  // namespace
}  // namespace q6
