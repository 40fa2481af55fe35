#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace q6::ui {
namespace {

// As much as the title bar and borders of the usual window managers take, and some more.
constexpr QMargins kFrameAllowance(5, 35, 5, 5);

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                       frame.right() - inner.right(), frame.bottom() - inner.bottom());
  return known.isNull() ? kFrameAllowance : known;
}

QSize RoomOnScreen(const QWidget& window) {
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  const QMargins frame = FrameMargins(window);
  return area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
}

void PlaceOnScreen(QWidget& window) {
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) return;
  window.resize(window.size().boundedTo(RoomOnScreen(window)));
  const QMargins margins = FrameMargins(window);
  QRect frame = window.geometry().marginsAdded(margins);
  frame.moveCenter(area.center());
  // A window larger than the screen, held so by its least size, shows its title bar and menu.
  frame.moveTopLeft({std::max(frame.left(), area.left()), std::max(frame.top(), area.top())});
  // Moving a window places its frame where the frame is known, else the window itself.
  const QPoint inside = frame.topLeft() + QPoint(margins.left(), margins.top());
  window.move(inside - (window.geometry().topLeft() - window.pos()));
}

}  // namespace q6::ui
