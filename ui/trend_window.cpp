/*
 * Draws a trend window model's chart in a Qt chart view and passes the wheel, mouse drags and keys
 * back to the model, which then reports a changed chart. TrendWindow owns the view, hooks the
 * model's open, change and picture callbacks, and gathers change reports through a single-shot
 * timer so that a burst of them ends in one redraw. The view makes its axes and one line series
 * per value once, and redraw only adds, moves or removes series as the model's lines change. The
 * chart last drawn (shown_) is shared by the pixel-to-time conversions and the painting of the
 * state band and selection. Until a model is attached, most handlers return at once.
 */
#include "ui/trend_window.h"

#include <QBuffer>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>

#include "ui_trend_form.h"

namespace q6::ui {
namespace {

// Change reports within this many milliseconds are drawn together, so the chart is drawn at most
// about four times a second.
constexpr int kRedrawMs = 250;
// Of the plot area's height: the state band along its foot.
constexpr qreal kBandHeight = 18;
// Each wheel step zooms by this much.
constexpr double kWheelZoom = 0.8;
// Indexed by a line's id, so a value's colour does not depend on its place among the lines shown.
constexpr std::array<QRgb, kSeriesCount> kLineColours = {0x1f77b4, 0x17becf, 0x9467bd, 0xff7f0e,
                                                         0x8c564b, 0xd62728, 0xe377c2, 0x7f7f7f,
                                                         0xbcbd22, 0x2ca02c};

QDateTime AxisTime(TrendTime time) {
  // The times are local without a zone; kept as UTC they are shown as they are.
  return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC);
}

QColor Colour(Rgb rgb) { return {rgb.r, rgb.g, rgb.b}; }

// Long spans show the date instead of seconds: a three-day span (259,200,000 ms) gives "dd.MM.
// HH:mm", and a one-hour span gives "HH:mm:ss".
QString TimeFormat(TrendTime span) {
  constexpr TrendTime kDay = 86'400'000;
  return span > 2 * kDay ? QStringLiteral("dd.MM. HH:mm") : QStringLiteral("HH:mm:ss");
}

}  // namespace

TrendChartView::TrendChartView(QWidget* parent) : QChartView(new QChart(), parent) {
  setRenderHint(QPainter::Antialiasing);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  chart()->legend()->setAlignment(Qt::AlignTop);
  // Room for the state band below the time axis' labels.
  chart()->setMargins(QMargins(6, 6, 6, static_cast<int>(kBandHeight) + 8));
  time_ = new QDateTimeAxis(chart());
  time_->setTickCount(6);
  chart()->addAxis(time_, Qt::AlignBottom);
  // The first value axis sits on the left and every further one on the right.
  for (std::size_t i = 0; i < values_.size(); ++i) {
    values_[i] = new QValueAxis(chart());
    chart()->addAxis(values_[i], i == 0 ? Qt::AlignLeft : Qt::AlignRight);
  }
  for (std::size_t i = 0; i < kSeriesCount; ++i) {
    const SeriesInfo& info = AllSeries()[i];
    lines_[i] = new QLineSeries(this);
    lines_[i]->setName(
        QString::fromUtf8(info.name.data(), static_cast<qsizetype>(info.name.size())));
    // Each value keeps its colour whichever others are shown.
    lines_[i]->setColor(QColor(kLineColours[i]));
  }
}

void TrendChartView::attach(TTrendForm* form) { form_ = form; }

void TrendChartView::redraw() {
  if (!form_) return;
  QChart& chart = *this->chart();
  // One bucket per two pixels of width, but never fewer than 50: an 800-pixel view asks for 400
  // buckets, and a 60-pixel view asks for 50.
  const auto buckets = static_cast<std::size_t>(std::max(50, width() / 2));
  shown_ = form_->chart(buckets);
  // Axes and lines are made once and kept: making them afresh at every poll stalls the window.
  time_->setFormat(TimeFormat(shown_.to - shown_.from));
  time_->setRange(AxisTime(shown_.from), AxisTime(shown_.to));
  for (std::size_t i = 0; i < values_.size(); ++i) {
    // Axes beyond those the model uses are hidden but kept for later redraws.
    const bool used = i < shown_.axes.size();
    values_[i]->setVisible(used);
    if (!used) continue;
    values_[i]->setRange(shown_.axes[i].min, shown_.axes[i].max);
    values_[i]->setTitleText(QString::fromStdString(shown_.axes[i].unit));
    values_[i]->applyNiceNumbers();
  }
  std::array<bool, kSeriesCount> drawn{};
  for (const TTrendForm::Line& line : shown_.lines) {
    // The line's id indexes lines_ and drawn, and its axis indexes values_.
    const auto index = static_cast<std::size_t>(line.id);
    drawn[index] = true;
    QLineSeries* series = lines_[index];
    QValueAxis* axis = values_[line.axis];
    // A series entering the chart is attached to the time axis and its value axis. A series
    // changing axis is first detached from every value axis, so that only one scales it.
    if (!chart.series().contains(series)) {
      chart.addSeries(series);
      series->attachAxis(time_);
      series->attachAxis(axis);
    } else if (!series->attachedAxes().contains(axis)) {
      for (QValueAxis* other : values_) series->detachAxis(other);
      series->attachAxis(axis);
    }
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.points.size()));
    for (const ChartPoint& point : line.points)
      points.append(QPointF(static_cast<qreal>(point.time), point.value));
    series->replace(points);
  }
  // Lines the model no longer draws leave the chart. Reparenting them to the view keeps them owned
  // and ready for reuse.
  for (std::size_t i = 0; i < kSeriesCount; ++i)
    if (!drawn[i] && chart.series().contains(lines_[i])) {
      chart.removeSeries(lines_[i]);
      lines_[i]->setParent(this);
    }
  // The band and the selection are drawn over the chart.
  scene()->invalidate(sceneRect(), QGraphicsScene::ForegroundLayer);
  viewport()->update();
  ++redraws_;
}

std::string TrendChartView::picture() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!grab().save(&buffer, "PNG")) return {};
  return bytes.toStdString();
}

// Maps x linearly across the plot area onto the shown span. With the plot starting at 100, a width
// of 400 and a span of 0 to 10,000, x = 300 gives 5,000. A plot of zero width maps every x to the
// start.
TrendTime TrendChartView::timeAt(qreal x) const {
  const QRectF plot = chart()->plotArea();
  const double share = plot.width() > 0 ? (x - plot.left()) / plot.width() : 0.0;
  return shown_.from + static_cast<TrendTime>(share * static_cast<double>(shown_.to - shown_.from));
}

// The inverse of timeAt. The span is held to at least 1 ms so the division is never by zero.
qreal TrendChartView::xAt(TrendTime time) const {
  const QRectF plot = chart()->plotArea();
  const auto span = static_cast<double>(std::max<TrendTime>(shown_.to - shown_.from, 1));
  return plot.left() + static_cast<double>(time - shown_.from) / span * plot.width();
}

void TrendChartView::wheelEvent(QWheelEvent* event) {
  if (!form_ || event->angleDelta().y() == 0) return;
  // Wheeling forward zooms in by 0.8, and wheeling back zooms out by 1.25, around the time under
  // the pointer.
  const double factor = event->angleDelta().y() > 0 ? kWheelZoom : 1.0 / kWheelZoom;
  form_->ZoomAt(factor, timeAt(mapToScene(event->position().toPoint()).x()));
  event->accept();
}

void TrendChartView::mousePressEvent(QMouseEvent* event) {
  setFocus();
  dragFrom_ = mapToScene(event->position().toPoint());
  dragNow_ = *dragFrom_;
  // A right-button press or Shift starts a selection; any other press starts a pan.
  selecting_ = event->button() == Qt::RightButton || (event->modifiers() & Qt::ShiftModifier);
  event->accept();
}

void TrendChartView::mouseMoveEvent(QMouseEvent* event) {
  if (!form_) return;
  const QPointF at = mapToScene(event->position().toPoint());
  form_->CursorAt(timeAt(at.x()));
  // Pans by the time between the previous and the current pointer position, so each move passes on
  // only its own step.
  if (dragFrom_ && !selecting_) {
    form_->PanBy(timeAt(dragNow_.x()) - timeAt(at.x()));
  } else if (dragFrom_) {
    scene()->invalidate(sceneRect(), QGraphicsScene::ForegroundLayer);
  }
  dragNow_ = at;
  event->accept();
}

void TrendChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (form_ && dragFrom_ && selecting_) {
    const QPointF to = mapToScene(event->position().toPoint());
    // A release within 2 pixels of the press counts as a click and selects nothing.
    if (std::abs(to.x() - dragFrom_->x()) > 2)
      form_->Select(timeAt(dragFrom_->x()), timeAt(to.x()));
  }
  dragFrom_.reset();
  event->accept();
}

void TrendChartView::keyPressEvent(QKeyEvent* event) {
  if (!form_) return;
  switch (event->key()) {
    case Qt::Key_Plus:
      form_->KeyDown(TrendKey::ZoomIn);
      break;
    case Qt::Key_Minus:
      form_->KeyDown(TrendKey::ZoomOut);
      break;
    case Qt::Key_Left:
      form_->KeyDown(TrendKey::Earlier);
      break;
    case Qt::Key_Right:
      form_->KeyDown(TrendKey::Later);
      break;
    case Qt::Key_Home:
      form_->KeyDown(TrendKey::ShowAll);
      break;
    default:
      QChartView::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TrendChartView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  if (!form_) return;
  const QRectF plot = chart()->plotArea();
  // The band lies in the chart's bottom margin, which the constructor widened for it, 4 pixels
  // above the chart's lower edge.
  const qreal top = chart()->geometry().bottom() - kBandHeight - 4;
  painter->save();
  const QFontMetricsF metrics(painter->font());
  for (const StateSegment& segment : shown_.band) {
    // Each segment is clipped to the plot area. Its label is drawn only where it fits with 3
    // pixels to spare on each side.
    const qreal left = std::max(plot.left(), xAt(segment.from));
    const qreal right = std::min(plot.right(), xAt(segment.to));
    if (right <= left) continue;
    const QRectF box(left, top, std::max<qreal>(right - left, 1), kBandHeight);
    painter->fillRect(box, Colour(TTrendForm::BandColour(segment)));
    const QString text = QString::fromStdString(form_->bandText(segment)).trimmed();
    if (metrics.horizontalAdvance(text) + 6 < box.width()) {
      painter->setPen(Qt::black);
      painter->drawText(box, Qt::AlignCenter, text);
    }
  }
  const auto shade = [&](qreal from, qreal to) {
    painter->fillRect(
        QRectF(QPointF(std::min(from, to), plot.top()), QPointF(std::max(from, to), plot.bottom())),
        QColor(80, 120, 220, 50));
  };
  if (dragFrom_ && selecting_) shade(dragFrom_->x(), dragNow_.x());
  // The selection being dragged and the model's stored selection are shaded the same way.
  if (shown_.selection) shade(xAt(shown_.selection->first), xAt(shown_.selection->second));
  painter->restore();
}

TrendWindow::TrendWindow(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TrendForm>()) {
  ui_->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
  setModal(false);
  auto* layout = new QVBoxLayout(ui_->ChartHolder);
  layout->setContentsMargins(0, 0, 0, 0);
  chart_ = new TrendChartView(ui_->ChartHolder);
  chart_->setMinimumSize(480, 320);
  layout->addWidget(chart_);
  ui_->LbAuswahl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // OnChartChanged starts this timer only when it is not already running, so all reports within
  // kRedrawMs lead to one redraw.
  redrawSoon_.setSingleShot(true);
  redrawSoon_.setInterval(kRedrawMs);
  connect(&redrawSoon_, &QTimer::timeout, chart_, &TrendChartView::redraw);
}

TrendWindow::~TrendWindow() = default;

void TrendWindow::attach(TTrendForm* form) {
  // The previous model's callbacks are cleared first, so that it no longer calls into this window.
  if (form_) {
    form_->OnOpen.detach();
    form_->OnChartChanged.detach();
    form_->renderPicture = nullptr;
  }
  form_ = form;
  chart_->attach(form);
  if (!form) return;
  form->OnOpen.attach([this] {
    if (!isVisible()) {
      // Size and place are set only when the window is hidden; opening it while it is shown keeps
      // the place the user gave it.
      resize(form_->width(), form_->height());
      // Beside the main window where the screen has room, else over its right part.
      const QWidget* main = parentWidget();
      const QRect room = (main && main->screen() ? main->screen() : screen())->availableGeometry();
      QPoint at = main ? main->frameGeometry().topRight() + QPoint(8, 0) : room.topLeft();
      // Clamps the frame inside the available area: x is kept between room.left() and room.right()
      // minus the frame width, and y in the same way.
      at.setX(std::max(room.left(), std::min(at.x(), room.right() - frameGeometry().width())));
      at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - frameGeometry().height())));
      move(at);
    }
    show();
    raise();
    activateWindow();
  });
  form->OnChartChanged.attach([this] {
    if (!redrawSoon_.isActive()) redrawSoon_.start();
  });
  // The picture is drawn at once rather than through the timer, so it shows the model as it is now
  // even while a redraw is pending.
  form->renderPicture = [this] {
    chart_->redraw();
    return chart_->picture();
  };
}

void TrendWindow::done(int result) {
  QDialog::done(result);
  // After the dialog closes, the model is told that its window is hidden.
  if (form_) form_->setVisible(false);
}

}  // namespace q6::ui
