#include "ui/group_background.h"

#include <QColor>
#include <QEvent>
#include <QGroupBox>
#include <QPalette>

namespace q6::ui {

GroupBackground::GroupBackground(QGroupBox& group) : QWidget(&group), group_(group) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAutoFillBackground(true);
  lower();
  fitInsideFrame();
  group.installEventFilter(this);
  show();
}

void GroupBackground::setColour(const QColor& colour) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colour);
  setPalette(colours);
}

bool GroupBackground::eventFilter(QObject* watched, QEvent* event) {
  // A new title, font or style moves the frame, and asks for a new layout once it has.
  if (watched == &group_ &&
      (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
    fitInsideFrame();
  return false;
}

void GroupBackground::fitInsideFrame() {
  // The frame's line runs along the group's edges, and below the title as far above the
  // contents as it runs beside them.
  const QRect contents = group_.contentsRect();
  QRect inside = group_.rect().adjusted(1, 0, -1, -1);
  inside.setTop(contents.top() - contents.left() + 1);
  setGeometry(inside);
}

}  // namespace q6::ui
