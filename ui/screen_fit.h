#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

namespace q6::ui {

// The frame around a top-level window: the window system's once it has framed the window, before
// that room for a title bar and borders.
QMargins FrameMargins(const QWidget& window);

// The largest size a top-level window can have with its frame inside its screen's available
// area (the screen without task bars and panels).
QSize RoomOnScreen(const QWidget& window);

// Shrinks a top-level window to the room its screen has and centres its frame on the available
// area.
void PlaceOnScreen(QWidget& window);

}  // namespace q6::ui
