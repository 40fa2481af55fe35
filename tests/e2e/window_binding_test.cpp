#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "core/widgets/color.h"
#include "core/widgets/grid.h"
#include "window_fixture.h"

namespace q6 {
namespace {

using WindowBindingTest = test::WindowTest;

TEST_F(WindowBindingTest, ModelsAndLayoutsNameTheSameControls) {
  EXPECT_TRUE(bindings.problems().isEmpty()) << bindings.problems().join('\n').toStdString();
}

TEST_F(WindowBindingTest, MismatchesAreReported) {
  Form model("Probe", "", 100, 100);
  model.add<Label>("LbMissing");
  model.add<Button>("BtWrongKind");
  QWidget root;
  root.setObjectName("Probe");
  auto* layout = new QVBoxLayout(&root);
  auto* wrong = new QLabel(&root);
  wrong->setObjectName("BtWrongKind");
  auto* stray = new QLineEdit(&root);
  stray->setObjectName("EdStray");
  layout->addWidget(wrong);
  layout->addWidget(stray);
  // Root is a plain widget, not a window: that is reported too.
  const QStringList problems = ui::Binder(model, root).problems();
  EXPECT_EQ(problems.size(), 4) << problems.join('\n').toStdString();
  for (const char* name : {"Probe", "LbMissing", "BtWrongKind", "EdStray"})
    EXPECT_TRUE(problems.join('\n').contains(name)) << name;
}

TEST_F(WindowBindingTest, ModelChangesReachTheWidgets) {
  app.Start();
  TForm1& form = app.form1();
  EXPECT_EQ(windows.main().windowTitle().toStdString(), form.caption());
  EXPECT_EQ(widget<QComboBox>("CbComPort")->count(), 32);
  EXPECT_FALSE(widget<QPushButton>("uC_read_bt")->isEnabled());

  form.english1Click();
  EXPECT_EQ(widget<QPushButton>("BtComActivate")->text().toStdString(), "com activate");
  auto* tabs = widget<QTabWidget>("PageControl1");
  EXPECT_EQ(tabs->tabText(tabs->indexOf(widget<QWidget>("TSFehlerspeicher"))).toStdString(),
            "fault memory ");
  EXPECT_EQ(widget<QMenu>("Info1")->title().toStdString(), form.frame.Info1.caption());
  EXPECT_TRUE(widget<QAction>("english1")->isChecked());
  EXPECT_FALSE(widget<QAction>("german1")->isChecked());
  EXPECT_FALSE(widget<QAction>("tuerk1")->isVisible());

  form.frame.TsTest.setVisible(false);
  EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(widget<QWidget>("TsTest"))));
  form.frame.SbZustand.setPanelText(0, "OFFLINE");
  EXPECT_TRUE(widget<QStatusBar>("SbZustand")->findChild<QLabel*>()->text() == "OFFLINE");
}

// The operating state heads the window, right below the menu, its text centred; the version bar
// stays at the bottom.
TEST_F(WindowBindingTest, TheStateBarHeadsTheWindowWithItsTextCentred) {
  app.Start();
  windows.main().show();
  QWidget& window = windows.main();
  const auto top = [&window](const QWidget* widget) {
    return widget->mapTo(&window, QPoint()).y();
  };
  auto* state = widget<QStatusBar>("SbZustand");
  EXPECT_GE(top(state), top(windows.main().menuBar()) + windows.main().menuBar()->height());
  EXPECT_LT(top(state), top(widget<QWidget>("PageControl1")));
  EXPECT_GT(top(widget<QWidget>("SbInfo")), top(widget<QWidget>("Panel1")));

  app.form1().frame.SbZustand.setPanelText(0, "NORMALBETRIEB");
  const auto* text = state->findChild<QLabel*>();
  EXPECT_EQ(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_GT(text->width(), state->width() * 9 / 10) << "centred in the whole bar";
  EXPECT_EQ(
      widget<QStatusBar>("SbInfo")->findChild<QLabel*>()->alignment() & Qt::AlignHorizontal_Mask,
      Qt::AlignLeft);
}

// A table out of sight is left alone while its model changes, so its header never measures rows
// nobody sees; in sight, it shows the model as it is then, size included, and follows at once.
TEST_F(WindowBindingTest, ATableOutOfSightCatchesUpWhenItComesIntoSight) {
  app.Start();
  windows.main().show();
  auto* tabs = widget<QTabWidget>("PageControl1");
  auto* table = widget<QTableWidget>("StgRamData");
  Grid& grid = app.form1().tables.StgRamData;
  const auto text = [table](int column, int row) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().toStdString() : std::string("(none)");
  };
  ASSERT_FALSE(table->isVisible());
  grid.setCell(3, 1, "12.5");
  EXPECT_NE(text(3, 1), "12.5");

  tabs->setCurrentWidget(widget<QWidget>("TsRam"));
  ASSERT_TRUE(table->isVisible());
  EXPECT_EQ(text(3, 1), "12.5");
  grid.setCell(3, 1, "13.0");
  EXPECT_EQ(text(3, 1), "13.0");

  tabs->setCurrentIndex(0);
  const int rows = grid.rowCount() + 1;
  grid.setSize(rows, grid.columnCount());
  grid.setCell(2, rows - 1, "added");
  tabs->setCurrentWidget(widget<QWidget>("TsRam"));
  EXPECT_EQ(table->rowCount(), rows);
  EXPECT_EQ(text(2, rows - 1), "added");
  EXPECT_EQ(text(3, 1), "13.0");
}

// The error list fits each column to its longest text: a long fault text is shown whole, and
// the table scrolls sideways to it.
TEST_F(WindowBindingTest, TheErrorListShowsLongFaultTextsWholeAndScrollsToThem) {
  app.Start();
  windows.main().show();
  widget<QTabWidget>("PageControl1")->setCurrentWidget(widget<QWidget>("TSFehlerspeicher"));
  auto* table = widget<QTableWidget>("StgFehlerspeicher");
  const std::string faults =
      "Übertemperatur KK1, Übertemperatur KK2, Sensorfehler KK1, Sensorfehler KK2, Uz_Fehler, "
      "iz Fehler, Concept Fehler, Kurzschluss ac, Chopper-Fehler, Überlastfehler, "
      "Uz Entladefehler, Dauerfehler";
  app.form1().errmem.StgFehlerspeicher.setCell(2, 1, faults);
  QCoreApplication::processEvents();
  EXPECT_GT(table->columnWidth(2),
            table->fontMetrics().horizontalAdvance(QString::fromStdString(faults)));
  EXPECT_GT(table->horizontalScrollBar()->maximum(), 0);
}

// Counts the paint events of one widget.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void HandlePendingEvents() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// A label's new text repaints the label, not the whole page around it (the live page's operating
// time changes every second); a text that needs more room still gets it.
TEST_F(WindowBindingTest, ANewLabelTextRepaintsTheLabelNotThePage) {
  app.Start();
  windows.main().show();
  HandlePendingEvents();
  auto& label = *app.form1().findAs<CaptionedControl>("LbBetriebsdauerAktuell");
  PaintCount labelPaints(*widget<QWidget>("LbBetriebsdauerAktuell"));
  PaintCount farAwayPaints(*widget<QWidget>("wt_ph1_led"));
  for (const char* time : {"00:00:21", "00:00:22", "00:01:00", "01:10:00", "123:10:00"}) {
    label.setCaption(time);
    HandlePendingEvents();
  }
  EXPECT_GE(labelPaints.paints, 5);
  EXPECT_EQ(farAwayPaints.paints, 0);

  // A text that needs more room than the page has gets it: the page's content grows, and scrolls.
  auto* shown = widget<QLabel>("LbBetriebsdauerAktuell");
  label.setCaption(std::string(300, 'W'));
  HandlePendingEvents();
  EXPECT_GE(shown->width(), shown->sizeHint().width());
  EXPECT_GT(shown->width(), widget<QWidget>("PageControl1")->width());
}

// Share of the widget's rendered pixels in `colour`.
double ColourShare(QWidget& widget, Rgb colour) {
  const QImage image = widget.grab().toImage();
  const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
  int matching = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) matching += image.pixel(x, y) == wanted ? 1 : 0;
  return static_cast<double>(matching) / (image.width() * image.height());
}

constexpr const char* kColouredFields[] = {"EdGeraeteNr", "UdWt1", "DateTimePicker_Mo1"};

TEST_F(WindowBindingTest, FieldsShowTheirModelColour) {
  app.Start();
  for (const char* name : kColouredFields) {
    app.form1().findAs<CaptionedControl>(name)->setColor(colors::kChanged);
    EXPECT_GT(ColourShare(*widget<QWidget>(name), colors::kChanged), 0.5) << name;
  }
}

TEST_F(WindowBindingTest, IndicatorsShowTheirModelColour) {
  app.Start();
  auto& indicator = *app.form1().findAs<CaptionedControl>("wt_ph1_led");
  QWidget& lamp = *widget<QWidget>("wt_ph1_led");
  for (const Rgb colour : {colors::kLitGreen, colors::kUnlit, colors::kInactiveCaption}) {
    indicator.setColor(colour);
    const QImage image = lamp.grab().toImage();
    EXPECT_EQ(image.pixel(image.rect().center()), qRgb(colour.r, colour.g, colour.b));
  }
}

// Whether `paint` runs without putting more into the pixmap cache than `kb` at most: a small
// cache shows it, as its oldest entry, put there first, is pushed out once the painting adds
// pixmaps instead of reusing those it has.
bool PaintsWithinCachedLook(int kb, const std::function<void()>& paint) {
  const int usualLimit = QPixmapCache::cacheLimit();
  QPixmapCache::clear();
  QPixmapCache::setCacheLimit(16 + kb);
  QPixmap oldest(64, 64);  // 16 kB
  oldest.fill(Qt::black);
  QPixmapCache::insert(QStringLiteral("oldest"), oldest);
  paint();
  const bool kept = QPixmapCache::find(QStringLiteral("oldest"), &oldest);
  QPixmapCache::setCacheLimit(usualLimit);
  return kept;
}

int PixmapKb(const QWidget& field) { return field.width() * field.height() * 4 / 1024 + 1; }

// Brings the tab page that holds `widget` to the front, so that the page is laid out.
void ShowPageOf(QWidget& widget) {
  for (QWidget* page = &widget; page->parentWidget(); page = page->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
        tabs && tabs->indexOf(page) >= 0)
      tabs->setCurrentWidget(page);
  HandlePendingEvents();
}

struct GroupColourCase {
  const char* group;
  Rgb colour;
};
constexpr Rgb kModeHighlight{255, 255, 128};
constexpr GroupColourCase kGroupColours[] = {
    {"RgVersion", colors::kPanel},     {"RgVersion", colors::kChanged},
    {"RgNetzSetup", colors::kChanged}, {"RgLeistungsklasse", colors::kPanel},
    {"GroupBox9", kModeHighlight},     {"GroupBox7", kModeHighlight},
    {"GroupBox7", colors::kPanel},
};

// The colour a group is given is the colour of its pixels: inside its frame, around and between
// what its layout holds, the group is the model's colour, with no shade of it drawn by the style.
TEST_F(WindowBindingTest, GroupsPaintTheirModelColourFlat) {
  app.Start();
  app.form1().ApplyPasswordLevel(3);
  windows.main().show();
  for (const auto& [name, colour] : kGroupColours) {
    const std::string seen = std::string(name) + " in " + std::to_string(colour.r) + "," +
                             std::to_string(colour.g) + "," + std::to_string(colour.b);
    auto* group = widget<QGroupBox>(name);
    ShowPageOf(*group);
    app.form1().findAs<CaptionedControl>(name)->setColor(colour);
    const QImage image = group->grab().toImage();
    QRegion background(group->contentsRect());
    for (int i = 0; i < group->layout()->count(); ++i)
      background -= group->layout()->itemAt(i)->geometry().adjusted(-2, -2, 2, 2);
    int exact = 0;
    int shaded = 0;
    int all = 0;
    for (const QRect& rect : background) {
      for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
          const QColor pixel = image.pixelColor(x, y);
          const int distance = std::abs(pixel.red() - colour.r) +
                               std::abs(pixel.green() - colour.g) +
                               std::abs(pixel.blue() - colour.b);
          ++all;
          exact += distance == 0 ? 1 : 0;
          shaded += distance > 0 && distance <= 12 ? 1 : 0;
        }
      }
    }
    ASSERT_GT(all, 100) << seen;
    EXPECT_GT(exact, all * 9 / 10) << seen;
    EXPECT_EQ(shaded, 0) << seen;
  }
}

// The live values repaint the page at every poll; a coloured field that cached a new pixmap at
// each repaint kept filling the pixmap cache.
TEST_F(WindowBindingTest, RepaintsOfAColouredFieldReuseItsCachedLook) {
  app.Start();
  for (const char* name : kColouredFields) {
    QWidget& field = *widget<QWidget>(name);
    app.form1().findAs<CaptionedControl>(name)->setColor(colors::kChanged);
    EXPECT_TRUE(PaintsWithinCachedLook(4 * PixmapKb(field), [&field] {
      for (int i = 0; i < 20; ++i) field.grab();
    })) << name;
  }
}

// Each switch-off and on of communication takes the fields to the offline colour and back; a
// field that cached a new look for every colour it was given kept filling the pixmap cache.
TEST_F(WindowBindingTest, FieldsReuseTheirCachedLookWhenTheirColourComesBack) {
  app.Start();
  for (const char* name : kColouredFields) {
    QWidget& field = *widget<QWidget>(name);
    auto& control = *app.form1().findAs<CaptionedControl>(name);
    EXPECT_TRUE(PaintsWithinCachedLook(8 * PixmapKb(field), [&] {
      for (int i = 0; i < 20; ++i) {
        control.setColor(i % 2 ? colors::kChanged : colors::kInactiveCaption);
        field.grab();
      }
    })) << name;
  }
}

// Qt keeps every style sheet a widget was ever given, so a colour shown by a style sheet grew the
// program at every indicator change and every switch-off and on of communication.
TEST_F(WindowBindingTest, ColoursReachTheWidgetsWithoutStyleSheets) {
  app.Start();
  TForm1& form = app.form1();
  for (Control* control : form.controls())
    if (auto* captioned = dynamic_cast<CaptionedControl*>(control)) {
      captioned->setColor(colors::kChanged);
      captioned->setFontColor(colors::kInvalid);
    }
  form.ResetOfflineView();
  QStringList withSheets;
  for (const QWidget* each : windows.main().findChildren<QWidget*>())
    if (!each->styleSheet().isEmpty()) withSheets << each->objectName();
  EXPECT_TRUE(withSheets.isEmpty()) << withSheets.join(' ').toStdString();
}

TEST_F(WindowBindingTest, UserActionsReachTheModelWithoutEchoes) {
  app.Start();
  TForm1& form = app.form1();
  int changes = 0;
  form.comm.CbComPort.OnChange.attach([&] { ++changes; });
  auto* combo = widget<QComboBox>("CbComPort");
  combo->activated(4);  // what a user's pick emits
  EXPECT_EQ(form.comm.CbComPort.text(), "COM5");
  EXPECT_EQ(changes, 1);
  form.comm.CbComPort.setItemIndex(2);
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(changes, 1) << "the program's change reaches the widget without coming back";

  widget<QAction>("english1")->trigger();
  EXPECT_EQ(form.LanguageCode, "eng");
  // Picking the checked item again leaves it checked, whatever the menu toggled.
  widget<QAction>("english1")->trigger();
  EXPECT_TRUE(widget<QAction>("english1")->isChecked());
}

// A number put into a spin field outside its range shows as it is; a step brings it inside.
TEST_F(WindowBindingTest, ASpinFieldShowsANumberOutsideItsRangeUntilStepped) {
  app.Start();
  SpinField& field = app.form1().modes.UdUacManuell;
  auto* spin = widget<QSpinBox>("UdUacManuell");
  struct Case {
    int shown;
    int step;
    const char* stepped;
  };
  for (const auto& [shown, step, stepped] : {Case{50, 1, "80"}, Case{500, -1, "250"}}) {
    field.showNumber(shown);
    EXPECT_EQ(spin->text().toStdString(), std::to_string(shown));
    spin->stepBy(step);
    EXPECT_EQ(spin->text().toStdString(), stepped);
    EXPECT_EQ(field.text(), stepped);
  }
}

TEST_F(WindowBindingTest, TestButtonWritesRealSizes) {
  app.Start();
  windows.main().show();
  app.form1().frame.MemoTest.clear();
  QTest::mouseClick(widget<QPushButton>("Button1"), Qt::LeftButton);
  const auto& lines = app.form1().frame.MemoTest.lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].rfind("Breite PageControl1: ", 0), 0u);
  EXPECT_GT(std::stoi(lines[0].substr(21)), 400) << lines[0];
  EXPECT_EQ(lines[4], "Breite Form: " + std::to_string(app.form1().width()));
}

TEST_F(WindowBindingTest, RestoreBringsBackAMinimisedWindow) {
  windows.main().show();
  windows.main().showMinimized();
  windows.main().restore();
  EXPECT_FALSE(windows.main().isMinimized());
}

TEST(EditKeyFilter, TypedCharactersFollowTheMainWindowRule) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QLineEdit(&window);
  auto* next = new QLineEdit(&window);
  layout->addWidget(edit);
  layout->addWidget(next);
  ui::EditKeyFilter filter;
  edit->installEventFilter(&filter);
  window.show();
  edit->setFocus();
  QApplication::setActiveWindow(&window);

  QTest::keyClicks(edit, "12a,5.-");
  EXPECT_EQ(edit->text(), "12,5");
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), "12,");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(edit->text(), "12,");
  EXPECT_TRUE(next->hasFocus());
}

}  // namespace
}  // namespace q6
