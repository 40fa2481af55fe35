// Keys in the real main window: what the window does before its controls.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "window_fixture.h"

namespace q6 {
namespace {

// What a field shows, whatever kind of field it is.
std::string Shown(const QWidget& field) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(&field)) return edit->text().toStdString();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&field))
    return spin->text().toStdString();
  if (const auto* combo = qobject_cast<const QComboBox*>(&field))
    return combo->currentText().toStdString();
  return {};
}

class WindowInputTest : public test::WindowTest {
 protected:
  WindowInputTest() {
    app.Start();
    // The calibration tab is offered from the service level on.
    app.form1().frame.TsKalibrierung.setVisible(true);
    windows.main().show();
    QApplication::setActiveWindow(&windows.main());
  }

  // Brings the field's tab to the front and gives the field the focus.
  QWidget& focus(const char* name) {
    QWidget& field = *widget<QWidget>(name);
    auto* tabs = widget<QTabWidget>("PageControl1");
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(&field)) tabs->setCurrentIndex(i);
    field.setFocus();
    return field;
  }

  static bool HasFocus(const QWidget& field) {
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == &field || field.isAncestorOf(focused));
  }
};

// Enter leaves spin and time fields as it leaves edits, so the next arrow key goes elsewhere.
TEST_F(WindowInputTest, EnterMovesTheFocusOnFromSpinAndTimeFields) {
  for (const char* name : {"UdWt1", "UdKalPdc", "DateTimePicker_Mo1", "DateTimePicker_Sa_End"}) {
    QWidget& field = focus(name);
    ASSERT_TRUE(HasFocus(field)) << name;
    const std::string before = Shown(field);
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_FALSE(HasFocus(field)) << name;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(Shown(field), before) << name;
  }
}

}  // namespace
}  // namespace q6
