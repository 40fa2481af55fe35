/*
 * Keeps the session's polls in one store and a loaded data log in another, and answers the view.
 * span, spanIndices and shownCount decide which samples are in sight; chart() thins each checked
 * series into points on at most two unit axes and adds a state band. Navigation only changes view_
 * or selection_ and calls changed(), which asks the view to redraw. Pausing freezes the number of
 * live samples shown while polls go on being stored. A log is read through DatalogLoader and
 * replaces the shown store only when its result arrives; BtLive stops any reading and returns to
 * the live store.
 */
#include "core/trend/trend_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "core/device/operating_state.h"
#include "core/files/atomic_file.h"
#include "core/files/file_path.h"
#include "core/trend/trend_csv.h"

namespace q6 {
namespace {

// Row numbers handed to text_, which returns that row's text in the program's language.
constexpr int kRowPause = 301;
constexpr int kRowResume = 302;
constexpr int kRowBadLines = 308;
constexpr int kRowNotRead = 309;
constexpr int kRowTwoUnits = 310;
constexpr int kRowSelection = 311;
constexpr int kRowNotSaved = 312;
constexpr int kRowDatalog = 314;
constexpr int kRowDropped = 315;
constexpr int kRowTitle = 300;

// The smallest span shown, so a single poll still has room.
constexpr TrendTime kLeastSpan = 2000;
// Of the span: what a key moves.
constexpr double kKeyPan = 0.1;
// Zooming in halves the span; zooming out uses the reciprocal and doubles it.
constexpr double kKeyZoom = 0.5;

// In the same order as AllSeries(), so index i names the box of series i.
constexpr std::array<const char*, kSeriesCount> kCheckNames = {
    "CbUAc", "CbUAcSoll", "CbFreq",  "CbUz",       "CbIdc",
    "CbPDc", "CbTemp1",   "CbTemp2", "CbPRedSoll", "CbPRedIst"};

std::array<CheckBox*, kSeriesCount> AddSeriesBoxes(Form& form) {
  std::array<CheckBox*, kSeriesCount> boxes{};
  for (std::size_t i = 0; i < kSeriesCount; ++i) {
    const SeriesInfo& info = AllSeries()[i];
    boxes[i] = &form.add<CheckBox>(kCheckNames[i],
                                   std::string(info.name) + " [" + std::string(info.unit) + "]");
  }
  return boxes;
}

std::string TimeOfDay(TrendTime time) {
  const LocalDateTime t = FromTrendTime(time);
  char text[16];
  // Whole seconds only; the milliseconds of the time are dropped.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}

}  // namespace

TTrendForm::TTrendForm(PlatformServices& platform, TextLookup text)
    : Form("TrendForm", "Verlauf", 1000, 640),
      GbReihen(add<GroupBox>("GbReihen", "Werte")),
      series(AddSeriesBoxes(*this)),
      BtPause(add<Button>("BtPause", "Anhalten")),
      BtAlles(add<Button>("BtAlles", "Alles zeigen")),
      BtCsv(add<Button>("BtCsv", "CSV exportieren")),
      BtBild(add<Button>("BtBild", "Bild speichern")),
      BtDatalog(add<Button>("BtDatalog", "Datenlog öffnen")),
      BtLive(add<Button>("BtLive", "Live-Daten")),
      PbDatalog(add<ProgressBar>("PbDatalog")),
      LbCursor(add<Label>("LbCursor")),
      LbAuswahl(add<Label>("LbAuswahl")),
      LbMeldung(add<Label>("LbMeldung")),
      platform_(platform),
      text_(std::move(text)),
      loader_(platform.executor) {
  // The window stays hidden until Open.
  setVisible(false);
  for (std::size_t i = 0; i < kSeriesCount; ++i)
    series[i]->OnClick.attach([this, i] { SeriesClick(i); });
  // A lamp's start shows best in its voltages and its power.
  for (const SeriesId id : {SeriesId::UAc, SeriesId::UAcSoll, SeriesId::PDc})
    series[static_cast<std::size_t>(id)]->setChecked(true);
  BtPause.OnClick.attach([this] { BtPauseClick(); });
  BtAlles.OnClick.attach([this] { BtAllesClick(); });
  BtCsv.OnClick.attach([this] { BtCsvClick(); });
  BtBild.OnClick.attach([this] { BtBildClick(); });
  BtDatalog.OnClick.attach([this] { BtDatalogClick(); });
  BtLive.OnClick.attach([this] { BtLiveClick(); });
  // Live is only offered while a data log is shown.
  BtLive.setEnabled(false);
  PbDatalog.setVisible(false);
  nameAfter("PbDatalog", {"BtDatalog"});
}

void TTrendForm::Open(const std::string& folder) {
  folder_ = folder;
  setVisible(true);
  OnOpen();
  changed();
}

void TTrendForm::AddPoll(const RamImage& image) {
  const PreciseDateTime now = platform_.clock.preciseNow();
  const std::size_t droppedBefore = live_.dropped();
  live_.add(SampleFromImage(image, ToTrendTime(now.local, now.millisecond)));
  // The dropped-samples note is set once, on the first drop; later drops leave the screen as it
  // is.
  if (live_.dropped() != droppedBefore && droppedBefore == 0) showStoreNote();
  // Polls keep arriving while paused or while a log is shown; they are stored but cause no redraw.
  if (!paused_ && !showingLog_ && visible()) changed();
}

void TTrendForm::ShowTexts() {
  BtPause.setCaption(text_(paused_ ? kRowResume : kRowPause));
  setCaption(showingLog_ ? text_(kRowTitle) + " – " + text_(kRowDatalog) + logName_
                         : text_(kRowTitle));
  showSelection();
}

std::size_t TTrendForm::shownCount() const {
  const TrendStore& store = shownStore();
  // Samples dropped from the front since the pause shift the frozen ones down: paused at 500 with
  // 3 dropped and now 10 dropped, 500 - 7 = 493 are shown.
  if (!paused_ || showingLog_) return store.size();
  const std::size_t gone = store.dropped() - pausedDropped_;
  return pausedCount_ > gone ? pausedCount_ - gone : 0;
}

std::pair<TrendTime, TrendTime> TTrendForm::span() const {
  const TrendStore& store = shownStore();
  // A zoomed view wins; otherwise the span runs from the first shown sample to the last, at least
  // kLeastSpan wide.
  if (view_) return *view_;
  const std::size_t count = shownCount();
  // With nothing to show, a span of kLeastSpan from zero still gives the view a width to draw.
  if (count == 0) return {0, kLeastSpan};
  const TrendTime from = store[0].time;
  return {from, std::max(store[count - 1].time, from + kLeastSpan)};
}

std::pair<std::size_t, std::size_t> TTrendForm::spanIndices() const {
  const TrendStore& store = shownStore();
  const auto [from, to] = span();
  const std::size_t count = shownCount();
  // One sample either side, so the lines run to the chart's edges.
  std::size_t first = store.lowerBound(from);
  // lowerBound(to + 1) is the first sample after `to`, so a sample exactly at `to` is included;
  // the cap at count hides polls made after a pause.
  std::size_t last = std::min(store.lowerBound(to + 1), count);
  if (first > 0) --first;
  if (last < count) ++last;
  // min keeps first no greater than last when the span lies past the last shown sample.
  return {std::min(first, last), last};
}

std::vector<SeriesId> TTrendForm::checkedSeries() const {
  std::vector<SeriesId> checked;
  for (std::size_t i = 0; i < kSeriesCount; ++i)
    if (series[i]->checked()) checked.push_back(AllSeries()[i].id);
  return checked;
}

std::vector<std::string> TTrendForm::units() const {
  std::vector<std::string> found;
  for (const SeriesId id : checkedSeries()) {
    const std::string unit(InfoOf(id).unit);
    // Units in the order the checked series first use them; chart() makes its axes in this order.
    if (std::ranges::find(found, unit) == found.end()) found.push_back(unit);
  }
  return found;
}

TTrendForm::Chart TTrendForm::chart(std::size_t buckets) const {
  Chart chart;
  std::tie(chart.from, chart.to) = span();
  chart.selection = selection_;
  const auto [first, last] = spanIndices();
  const TrendStore& store = shownStore();
  for (const std::string& unit : units()) chart.axes.push_back({unit, 0, 0});
  // Marks whether an axis has had a point yet, so its first point sets min and max instead of the
  // zeros it was made with.
  std::vector<bool> seen(chart.axes.size(), false);
  for (const SeriesId id : checkedSeries()) {
    const auto axis = static_cast<std::size_t>(
        std::ranges::find(chart.axes, InfoOf(id).unit, &Axis::unit) - chart.axes.begin());
    Line line{id, axis, Decimate(store, id, first, last, buckets)};
    for (const ChartPoint& point : line.points) {
      Axis& range = chart.axes[axis];
      range.min = seen[axis] ? std::min(range.min, point.value) : point.value;
      range.max = seen[axis] ? std::max(range.max, point.value) : point.value;
      seen[axis] = true;
    }
    chart.lines.push_back(std::move(line));
  }
  for (Axis& axis : chart.axes) {
    // A flat line sits in the middle of its axis; every other gets a margin above and below.
    const double margin = axis.max > axis.min ? (axis.max - axis.min) * 0.05 : 1.0;
    // Values that cannot go below zero get no axis below it.
    axis.min = axis.min >= 0 ? std::max(0.0, axis.min - margin) : axis.min - margin;
    axis.max += margin;
  }
  // At least 1, so a degenerate span cannot give a zero or negative slice.
  const TrendTime width = std::max<TrendTime>(chart.to - chart.from, 1);
  // The span cut into buckets + 1 slices, which also stays defined when buckets is 0: 600000 over
  // 599 buckets gives 1000.
  chart.band = StateBand(store, first, last, width / static_cast<TrendTime>(buckets + 1));
  return chart;
}

void TTrendForm::setView(TrendTime from, TrendTime to) {
  // A span narrower than kLeastSpan is widened around its centre: 1000 to 1500 with 2000 as the
  // least span becomes 250 to 2250.
  if (to - from < kLeastSpan) {
    const TrendTime centre = from + (to - from) / 2;
    from = centre - kLeastSpan / 2;
    to = from + kLeastSpan;
  }
  view_ = {from, to};
  changed();
}

void TTrendForm::ZoomAt(double factor, TrendTime centre) {
  const auto [from, to] = span();
  // Each edge keeps its distance to `centre` times `factor`, so the point under the mouse stays
  // put: edges 0 and 10000 zoomed by 0.5 at 4000 become 2000 and 7000.
  const auto scaled = [&](TrendTime edge) {
    return centre +
           static_cast<TrendTime>(std::llround(static_cast<double>(edge - centre) * factor));
  };
  setView(scaled(from), scaled(to));
}

void TTrendForm::PanBy(TrendTime delta) {
  const auto [from, to] = span();
  setView(from + delta, to + delta);
}

void TTrendForm::KeyDown(TrendKey key) {
  const auto [from, to] = span();
  const TrendTime centre = from + (to - from) / 2;
  // A tenth of the span: a span of 60000 pans by 6000.
  const auto step = static_cast<TrendTime>(static_cast<double>(to - from) * kKeyPan);
  switch (key) {
    case TrendKey::ZoomIn:
      ZoomAt(kKeyZoom, centre);
      break;
    case TrendKey::ZoomOut:
      ZoomAt(1.0 / kKeyZoom, centre);
      break;
    case TrendKey::Earlier:
      PanBy(-step);
      break;
    case TrendKey::Later:
      PanBy(step);
      break;
    case TrendKey::ShowAll:
      BtAllesClick();
      break;
  }
}

void TTrendForm::Select(TrendTime from, TrendTime to) {
  // A leftward drag gives from > to; the swap keeps the selection ordered.
  if (from > to) std::swap(from, to);
  selection_ = {from, to};
  showSelection();
  changed();
}

std::string TTrendForm::number(double value, int decimals) const {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  std::string shown(text, end);
  // to_chars writes '.', which is swapped for the locale's separator, so 3.5 may show as "3,5".
  if (const auto point = shown.find('.'); point != std::string::npos)
    shown[point] = platform_.locale.decimalSeparator();
  return shown;
}

void TTrendForm::showSelection() {
  if (!selection_) {
    LbAuswahl.setCaption({});
    return;
  }
  const TrendStore& store = shownStore();
  const std::size_t first = store.lowerBound(selection_->first);
  // Inclusive of `to`, as in spanIndices.
  const std::size_t last = store.lowerBound(selection_->second + 1);
  std::string text = text_(kRowSelection) + " " + TimeOfDay(selection_->first) + " – " +
                     TimeOfDay(selection_->second);
  for (const SeriesId id : checkedSeries()) {
    const SeriesInfo& info = InfoOf(id);
    const auto stats = Stats(store, id, first, last);
    if (!stats) continue;
    // The mean gets one decimal more than min and max.
    const int decimals = info.decimals + 1;
    text += "\n" + std::string(info.name) + ": min " + number(stats->min, info.decimals) +
            ", max " + number(stats->max, info.decimals) + ", Ø " + number(stats->mean, decimals) +
            " " + std::string(info.unit);
  }
  LbAuswahl.setCaption(text);
}

void TTrendForm::CursorAt(TrendTime at) {
  const TrendStore& store = shownStore();
  if (store.empty()) {
    LbCursor.setCaption({});
    return;
  }
  // The first sample at or after `at`, clamped to the last; the one before is taken when strictly
  // nearer, so a tie goes to the later one. Samples at 1000 and 2000 with `at` 1400 pick 1000.
  std::size_t index = std::min(store.lowerBound(at), store.size() - 1);
  if (index > 0 && at - store[index - 1].time < store[index].time - at) --index;
  const TrendSample& sample = store[index];
  std::string text = TimeOfDay(sample.time);
  for (const SeriesId id : checkedSeries()) {
    const SeriesInfo& info = InfoOf(id);
    if (const auto value = SeriesValue(sample, id))
      text += "   " + std::string(info.name) + " " + number(*value, info.decimals) + " " +
              std::string(info.unit);
  }
  text += "   Regime " + std::to_string(sample.word(SampleWord::Regime)) + "   DimZone " +
          std::to_string(sample.word(SampleWord::DimZone));
  LbCursor.setCaption(text);
}

std::string TTrendForm::bandText(const StateSegment& segment) const {
  std::string text = OperatingStateText(segment.regime, 0, 0, 0, text_);
  // Zones 1..3 and 5..7 are the periods of the two profiles.
  const std::uint16_t zone = segment.dimZone;
  if ((zone >= 1 && zone <= 3) || (zone >= 5 && zone <= 7))
    text += " · P" + std::to_string(zone <= 3 ? zone : zone - 4);
  return text;
}

Rgb TTrendForm::BandColour(const StateSegment& segment) {
  constexpr Rgb kStarting{255, 200, 120};
  constexpr Rgb kDimmed{90, 200, 120};
  constexpr Rgb kManual{150, 190, 255};
  switch (segment.regime) {
    case 0:
    case 1:
      return kStarting;
    case 10:
    case 20:
    case 21:
    case 22:
    case 23:
    case 30: {
      const std::uint16_t zone = segment.dimZone;
      // The same zones bandText names as profile periods count as dimmed.
      const bool dimmed = (zone >= 1 && zone <= 3) || (zone >= 5 && zone <= 7);
      return dimmed ? kDimmed : colors::kLitGreen;
    }
    case 40:
      return kManual;
    case 90:
      return colors::kLitRed;
    default:
      return colors::kUnlit;
  }
}

void TTrendForm::BtPauseClick() {
  paused_ = !paused_;
  // Taken on every toggle; shownCount reads them only while paused, so only the values taken on
  // pausing matter.
  pausedCount_ = live_.size();
  pausedDropped_ = live_.dropped();
  ShowTexts();
  changed();
}

void TTrendForm::BtAllesClick() {
  view_.reset();
  selection_.reset();
  showSelection();
  changed();
}

void TTrendForm::SeriesClick(std::size_t index) {
  // The box is already checked when this runs, so units() includes its unit; more than kMaxAxes
  // units means it brought one too many and is unchecked again.
  if (series[index]->checked() && units().size() > kMaxAxes) {
    // A third unit would need a third axis.
    series[index]->setChecked(false);
    LbMeldung.setCaption(text_(kRowTwoUnits));
    return;
  }
  // Restores the standing message, about bad lines or dropped polls, that a refusal may have
  // replaced.
  LbMeldung.setCaption(message_);
  showSelection();
  changed();
}

std::optional<std::string> TTrendForm::saveAs(const std::string& fileName,
                                              const std::string& filter,
                                              const std::string& extension) {
  auto chosen = platform_.dialogs.SaveFileName(
      {.initialDir = folder_, .filter = filter, .fileName = fileName, .defaultExt = extension});
  // A name given without extension gets one: "verlauf" becomes "verlauf.csv".
  if (chosen && FilePath(*chosen).extension().empty()) *chosen += "." + extension;
  return chosen;
}

void TTrendForm::BtCsvClick() {
  const auto path = saveAs("verlauf.csv", "CSV (*.csv)|*.csv", "csv");
  if (!path) return;
  // The export covers the samples in view, plus the one either side.
  const auto [first, last] = spanIndices();
  const auto failure =
      WriteFileAtomically(FilePath(*path), TrendCsv(shownStore(), first, last, checkedSeries()));
  if (failure) platform_.dialogs.ShowMessage(text_(kRowNotSaved) + *failure);
}

void TTrendForm::BtBildClick() {
  const auto path = saveAs("verlauf.png", "PNG (*.png)|*.png", "png");
  if (!path) return;
  const std::string picture = renderPicture ? renderPicture() : std::string{};
  // With no renderer or an empty picture nothing is written, and the path itself is shown after
  // the not-saved text.
  const auto failure = picture.empty() ? std::optional<std::string>(*path)
                                       : WriteFileAtomically(FilePath(*path), picture);
  if (failure) platform_.dialogs.ShowMessage(text_(kRowNotSaved) + *failure);
}

void TTrendForm::BtDatalogClick() {
  const auto path = platform_.dialogs.OpenFileName({.initialDir = folder_,
                                                    .filter = "configfiles (*.txt)|*.TXT",
                                                    .fileName = {},
                                                    .defaultExt = {}});
  if (!path) return;
  BtDatalog.setEnabled(false);
  PbDatalog.setPosition(0);
  PbDatalog.setVisible(true);
  loader_.Start(
      FilePath(*path), [this](int percent) { PbDatalog.setPosition(percent); },
      [this, name = FileText(FilePath(*path).filename())](std::shared_ptr<TrendStore> samples,
                                                          DatalogSummary summary) {
        BtDatalog.setEnabled(true);
        PbDatalog.setVisible(false);
        // On error the shown store, view and selection stay as they were.
        if (summary.error) {
          platform_.dialogs.ShowMessage(text_(kRowNotRead) + *summary.error);
          return;
        }
        // The shown store only changes here, once a reading is complete; a stopped reading posts
        // nothing that gets through.
        log_ = std::move(samples);
        logName_ = name;
        showingLog_ = true;
        BtLive.setEnabled(true);
        message_ = summary.badLines == 0 ? std::string{}
                                         : text_(kRowBadLines) + std::to_string(summary.badLines);
        LbMeldung.setCaption(message_);
        view_.reset();
        selection_.reset();
        ShowTexts();
        changed();
      });
}

void TTrendForm::BtLiveClick() {
  // Stopping joins any reading first, so its result cannot later replace the live view.
  loader_.Stop();
  showingLog_ = false;
  log_.reset();
  BtLive.setEnabled(false);
  BtDatalog.setEnabled(true);
  PbDatalog.setVisible(false);
  message_.clear();
  // Brings back the dropped-samples note, if any, in place of the log's message.
  showStoreNote();
  view_.reset();
  selection_.reset();
  ShowTexts();
  changed();
}

void TTrendForm::showStoreNote() {
  if (showingLog_) return;
  message_ = live_.dropped() == 0 ? std::string{} : text_(kRowDropped);
  LbMeldung.setCaption(message_);
}

void TTrendForm::changed() { OnChartChanged(); }

}  // namespace q6
