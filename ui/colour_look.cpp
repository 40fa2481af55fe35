#include "ui/colour_look.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <deque>
#include <initializer_list>

namespace q6::ui {
namespace {

constexpr QColor kIndicatorBorder(90, 90, 90);
constexpr qreal kIndicatorRadius = 7.0;

QColor Colour(Rgb rgb) { return {rgb.r, rgb.g, rgb.b}; }

void SetRoles(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, Rgb colour) {
  QPalette palette = widget.palette();
  for (QPalette::ColorRole role : roles) palette.setColor(role, Colour(colour));
  widget.setPalette(palette);
}

// The style caches a spin box's look under the key of the palette it is drawn with, and each
// palette a widget is given has a key of its own, so every colour change cached another look.
// Drawn with one palette for each set of colours, a colour that comes back finds its look.
class SamePaletteForSameColours final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
      QStyleOptionSpinBox same(*spin);
      same.palette = known(spin->palette);
      QProxyStyle::drawComplexControl(control, &same, painter, widget);
      return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

 private:
  // Few: the fields take a handful of colours.
  const QPalette& known(const QPalette& palette) const {
    for (const QPalette& each : palettes_)
      if (each == palette) return each;
    return palettes_.emplace_back(palette);
  }
  mutable std::deque<QPalette> palettes_;
};

QStyle& SpinStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new SamePaletteForSameColours(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return *style;
}

}  // namespace

// Paints the colour under the widget's own painting, or, for an indicator, its round lamp in
// place of the frame.
class ColourLook::Painter : public QObject {
 public:
  Painter(QWidget& widget, bool lamp) : QObject(&widget), widget_(widget), lamp_(lamp) {
    widget.installEventFilter(this);
  }
  void setColour(QColor colour) {
    colour_ = colour;
    widget_.update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &widget_ || event->type() != QEvent::Paint) return false;
    QPainter painter(&widget_);
    if (!lamp_) {
      painter.fillRect(widget_.rect(), colour_);
      return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kIndicatorBorder);
    painter.setBrush(colour_);
    painter.drawRoundedRect(QRectF(widget_.rect()).adjusted(0.5, 0.5, -0.5, -0.5), kIndicatorRadius,
                            kIndicatorRadius);
    return true;
  }

 private:
  QWidget& widget_;
  bool lamp_;
  QColor colour_;
};

ColourLook::ColourLook(QWidget& widget, ControlKind kind) : widget_(widget), kind_(kind) {
  if (kind == ControlKind::SpinField || kind == ControlKind::TimeField)
    widget.setStyle(&SpinStyle());
}

void ColourLook::showBackground(Rgb colour) {
  switch (kind_) {
    case ControlKind::Edit:
      SetRoles(widget_, {QPalette::Base}, colour);
      break;
    case ControlKind::SpinField:
    case ControlKind::TimeField:
      SetRoles(widget_, {QPalette::Base, QPalette::Button, QPalette::Window}, colour);
      break;
    default:
      if (!painter_) painter_ = new Painter(widget_, kind_ == ControlKind::Indicator);
      painter_->setColour(Colour(colour));
  }
}

void ColourLook::showText(Rgb colour) {
  if (kind_ == ControlKind::Indicator) return;
  SetRoles(widget_, {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}, colour);
}

}  // namespace q6::ui
