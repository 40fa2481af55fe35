#pragma once

#include <QWidget>

class QColor;
class QGroupBox;

namespace q6::ui {

// The inside of a group box in one flat colour. Styles shade the inside of a group's frame (Fusion
// darkens it a little), so a colour given to the group itself shows as a shade of it; this widget
// lies below the group's other children, covers the inside of the frame and shows the colour as
// it is.
class GroupBackground : public QWidget {
 public:
  explicit GroupBackground(QGroupBox& group);
  void setColour(const QColor& colour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fitInsideFrame();

  QGroupBox& group_;
};

}  // namespace q6::ui
