#pragma once

#include <QChartView>
#include <QDateTimeAxis>
#include <QDialog>
#include <QLineSeries>
#include <QTimer>
#include <QValueAxis>
#include <array>
#include <memory>

#include "core/trend/trend_form.h"

namespace Ui {
class TrendForm;
}  // namespace Ui

namespace q6::ui {

// The chart of the trend window: draws what the window model gives and hands the mouse and the
// keys back to it.
class TrendChartView : public QChartView {
 public:
  explicit TrendChartView(QWidget* parent);
  void attach(TTrendForm* form);
  // Draws the model's chart again.
  void redraw();
  // The chart as PNG bytes.
  std::string picture();
  // How often the chart has been drawn, for a front-end that follows it.
  int redraws() const { return redraws_; }

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;

 private:
  TrendTime timeAt(qreal x) const;
  qreal xAt(TrendTime time) const;

  TTrendForm* form_ = nullptr;
  TTrendForm::Chart shown_;
  QDateTimeAxis* time_;
  std::array<QValueAxis*, TTrendForm::kMaxAxes> values_{};
  std::array<QLineSeries*, kSeriesCount> lines_{};
  // Where a drag began: a pan with the left button, a selection with Shift or the right button.
  std::optional<QPointF> dragFrom_;
  bool selecting_ = false;
  QPointF dragNow_;
  int redraws_ = 0;
};

// The trend window, beside the main window and not modal.
class TrendWindow : public QDialog {
 public:
  explicit TrendWindow(QWidget* parent);
  ~TrendWindow() override;
  void attach(TTrendForm* form);

 protected:
  void done(int result) override;

 private:
  std::unique_ptr<Ui::TrendForm> ui_;
  TrendChartView* chart_;
  TTrendForm* form_ = nullptr;
  // Polls come several a second; the chart is drawn at most this often.
  QTimer redrawSoon_;
};

}  // namespace q6::ui
