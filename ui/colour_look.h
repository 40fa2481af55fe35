#pragma once

#include "core/widgets/color.h"
#include "core/widgets/control.h"

class QWidget;

namespace q6::ui {

// Shows a control's colours on its widget without style sheets: Qt kept the parsed rules of every
// sheet a widget was given, so each colour change grew the program. A spin or time field, whose
// look the style caches under its palette, is drawn with one palette for each set of colours, so
// a colour that comes back finds its cached look.
class ColourLook {
 public:
  ColourLook(QWidget& widget, ControlKind kind);
  ColourLook(const ColourLook&) = delete;
  ColourLook& operator=(const ColourLook&) = delete;

  void showBackground(Rgb colour);
  void showText(Rgb colour);

 private:
  class Painter;
  QWidget& widget_;
  ControlKind kind_;
  Painter* painter_ = nullptr;
};

}  // namespace q6::ui
