/*
 * Checks that a screen reader can name every control of the main and port windows, in German and
 * English. The helpers read what Qt would speak, while NameSource finds the source the program set
 * itself: an accessible name, a buddy label, a button's text or a radio group's title. A control
 * passes only when the two agree after trimming, so a name Qt falls back to from an enclosing
 * group fails. Language is switched through TForm1's menu handlers before each pass, and spoken
 * names are matched against the model's captions.
 */
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>
#include <string>
#include <vector>

#include "program_fixture.h"

namespace q6 {
namespace {

// Empty when Qt offers no accessible interface for the widget.
QString AccessibleText(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface ? iface->text(text) : QString();
}

QString LabelledBy(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (!iface) return {};
  // Only the first Label relation counts, since the loop returns on its first pass; with no
  // relation the result is empty.
  for (const auto& [label, relation] : iface->relations(QAccessible::Label))
    return label->text(QAccessible::Name);
  return {};
}

// Only radio buttons that are direct children count; a group box whose buttons sit deeper is not a
// radio group here.
bool IsRadioGroup(const QWidget& widget) {
  return qobject_cast<const QGroupBox*>(&widget) &&
         widget.findChild<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// Where a control's name comes from, empty when only Qt's fallback (the enclosing group's
// title) would name it.
QString NameSource(const QWidget& widget) {
  // The order sets precedence: an explicit accessible name wins over a buddy label among the
  // siblings, which wins over a button's own text, which wins over a group title.
  if (!widget.accessibleName().isEmpty()) return widget.accessibleName();
  for (const QLabel* label :
       widget.parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (label->buddy() == &widget) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (IsRadioGroup(widget)) return static_cast<const QGroupBox&>(widget).title();
  return {};
}

class AccessibilityTest : public test::ProgramTest {
 protected:
  // What a screen reader must be able to name: fields, spin and time fields, check boxes, radio
  // groups with their buttons, and lamps.
  QList<QWidget*> namedControls() {
    QList<QWidget*> controls;
    for (QWidget* widget : windows.main().findChildren<QWidget*>()) {
      // Dialogs hang below the main window; the inner edit of a spin box is no control.
      if (widget->window() != &windows.main()) continue;
      // A line edit whose parent is a spin box is that spin box's inner editor and is left out.
      const bool inner = qobject_cast<QAbstractSpinBox*>(widget->parentWidget());
      // A widget is a lamp when the form model finds an Indicator under its object name; a
      // non-null pointer converts to true.
      const bool lamp = form().findAs<Indicator>(widget->objectName().toStdString());
      if ((qobject_cast<QLineEdit*>(widget) && !inner) || qobject_cast<QAbstractSpinBox*>(widget) ||
          qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
          IsRadioGroup(*widget) || lamp)
        controls << widget;
    }
    return controls;
  }
  QString name(const char* widget) {
    return AccessibleText(windows.main().findChild<QWidget*>(widget), QAccessible::Name);
  }
  std::string caption(const char* control) {
    return form().findAs<CaptionedControl>(control)->caption();
  }
};

TEST_F(AccessibilityTest, EveryControlOfTheMainWindowHasAName) {
  for (const auto& switchLanguage : {&TForm1::german1Click, &TForm1::english1Click}) {
    (form().*switchLanguage)();
    const QList<QWidget*> controls = namedControls();
    // The lower bound keeps the test from passing on a list that is nearly empty.
    ASSERT_GT(controls.size(), 100) << "the walk reaches every tab";
    QStringList nameless;
    for (QWidget* control : controls) {
      const QString spoken = AccessibleText(control, QAccessible::Name);
      // For example, a check box that is spoken "Netz" and whose text is "Netz " passes, while one
      // spoken with its group's title fails because NameSource returns empty.
      if (spoken.trimmed().isEmpty() || NameSource(*control).trimmed() != spoken.trimmed())
        nameless << QStringLiteral("%1 (%2): \"%3\"")
                        .arg(control->objectName(), control->metaObject()->className(), spoken);
    }
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join('\n').toStdString();
  }
}

TEST_F(AccessibilityTest, EveryFieldAndTableOfThePortWindowHasAName) {
  for (const auto& switchLanguage : {&TForm1::german1Click, &TForm1::english1Click}) {
    (form().*switchLanguage)();
    QStringList nameless;
    int fields = 0;
    // Only line edits, combo boxes and tables are checked, and exactly five are expected on each
    // pass.
    for (QWidget* widget : windows.portForm().findChildren<QWidget*>()) {
      if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget) &&
          !qobject_cast<QTableWidget*>(widget))
        continue;
      ++fields;
      // A drop-down list speaks its current item; the label it is labelled by says what for.
      const QString spoken = qobject_cast<QComboBox*>(widget)
                                 ? LabelledBy(widget)
                                 : AccessibleText(widget, QAccessible::Name);
      // Combo boxes are judged by their label relation, which must match the buddy label that
      // NameSource finds.
      if (spoken.trimmed().isEmpty() || NameSource(*widget).trimmed() != spoken.trimmed())
        nameless << QStringLiteral("%1: \"%2\"").arg(widget->objectName(), spoken);
    }
    EXPECT_EQ(fields, 5);
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join('\n').toStdString();
  }
  EXPECT_EQ(AccessibleText(windows.portForm().findChild<QWidget*>("StgPorts"), QAccessible::Name),
            "current assignments");
}

TEST_F(AccessibilityTest, NamesFollowTheLanguage) {
  struct Case {
    const char* widget;
    std::vector<const char*> captions;  // of the model controls that name it, in order
  };
  // Each expected name is the listed captions joined with ", ", e.g. DateTimePicker_Mo1 must be
  // spoken as LbZeit's caption, a comma, then Label2's caption.
  const std::vector<Case> cases = {
      {"DateTimePicker_Mo1", {"LbZeit", "Label2"}},  // a cell of a profile grid
      {"EdWeRedEnd", {"Label66", "Label42"}},        // the same for a plain field
      {"UdUAcStart", {"LbUAcStart"}},                // a label's buddy
      {"wt_ph4_led", {"Label41"}},                   // a lamp beside its label
      {"RgNetzSetup", {"RgNetzSetup"}},              // a radio group by its title
  };
  // Filled on the German pass and compared on the English one, so each name must change with the
  // language.
  std::map<std::string, QString> german;
  for (const auto& switchLanguage : {&TForm1::german1Click, &TForm1::english1Click}) {
    (form().*switchLanguage)();
    for (const auto& [widget, captions] : cases) {
      QStringList parts;
      for (const char* control : captions) parts << QString::fromStdString(caption(control));
      EXPECT_EQ(name(widget).trimmed(), parts.join(", ").trimmed()) << widget;
      if (german.contains(widget))
        EXPECT_NE(name(widget), german[widget]) << widget << " kept its German name";
      else
        german[widget] = name(widget);
    }
  }
}

// The description follows the lamp's colour: kLitRed reads "on (red)" and kUnlit reads "off".
TEST_F(AccessibilityTest, LampsTellTheirStateInTheirDescription) {
  auto* lamp = windows.main().findChild<QWidget*>("LedRed");
  form().live.LedRed.setColor(colors::kLitRed);
  EXPECT_EQ(AccessibleText(lamp, QAccessible::Description), "on (red)");
  form().live.LedRed.setColor(colors::kUnlit);
  EXPECT_EQ(AccessibleText(lamp, QAccessible::Description), "off");
}

// Two faults are built in: EdCell is to be named after a caption the model lacks, and EdMissing is
// no control at all; Binder must report exactly these two and mention each by name.
TEST(SpokenNames, ANameAfterAMissingCaptionIsReported) {
  Form model("Probe", "", 100, 100);
  model.add<Label>("LbRow", "Zeit");
  model.add<Edit>("EdCell");
  model.nameAfter("EdCell", {"LbRow", "LbMissing"});
  model.nameAfter("EdMissing", {"LbRow"});
  QDialog root;
  root.setObjectName("Probe");
  auto* layout = new QVBoxLayout(&root);
  auto* label = new QLabel(&root);
  label->setObjectName("LbRow");
  auto* cell = new QLineEdit(&root);
  cell->setObjectName("EdCell");
  layout->addWidget(label);
  layout->addWidget(cell);
  const QStringList problems = ui::Binder(model, root).problems();
  EXPECT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
  for (const char* name : {"LbMissing", "EdMissing"})
    EXPECT_TRUE(problems.join('\n').contains(name)) << name;
}

}  // namespace
}  // namespace q6
