// Keys and the mouse wheel in the real main window: what the window does before its controls.

#include <QtTest/qtestspontaneevent.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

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

  // A wheel turn over `over` as the window system delivers it: to the window, at the mouse.
  void turnWheel(const QWidget& over, int delta) {
    QMainWindow& window = windows.main();
    const QPoint centre = over.rect().center();
    QWheelEvent wheel(over.mapTo(&window, centre), over.mapToGlobal(centre), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window.windowHandle(), &wheel);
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

// With a voltage reference or a profile time in focus, the wheel steps that field wherever the
// mouse is; the field under the mouse neither moves nor takes the focus.
TEST_F(WindowInputTest, TheWheelServesTheFocusedFieldFirst) {
  struct Case {
    const char* focused;
    const char* under;
    const char* stepped;
  };
  for (const auto& [focused, under, stepped] :
       {Case{"EdKalUac", "UdKalPdc", "230,1"}, Case{"EdKalUac", "EdKalUz", "230,1"},
        Case{"EdKalUac", "CbComPort", "230,1"}, Case{"DateTimePicker_Mo1", "UdWt1", nullptr}}) {
    QWidget& field = focus(focused);
    const QWidget& other = *widget<QWidget>(under);
    const std::string before = Shown(field);
    const std::string otherBefore = Shown(other);
    turnWheel(other, 120);
    EXPECT_TRUE(HasFocus(field)) << focused << " / " << under;
    EXPECT_EQ(Shown(other), otherBefore) << focused << " / " << under;
    if (stepped)
      EXPECT_EQ(Shown(field), stepped) << under;
    else
      EXPECT_NE(Shown(field), before) << focused << " / " << under;
    turnWheel(other, -120);
    EXPECT_EQ(Shown(field), before) << focused << " / " << under;
  }
}

}  // namespace
}  // namespace q6
