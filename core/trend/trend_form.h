#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/device/memory_image.h"
#include "core/shell/platform_services.h"
#include "core/trend/datalog_loader.h"
#include "core/trend/trend_store.h"
#include "core/trend/trend_view.h"
#include "core/widgets/color.h"
#include "core/widgets/controls.h"
#include "core/widgets/form.h"

namespace q6 {

// Keys the trend's chart answers.
enum class TrendKey { ZoomIn, ZoomOut, Earlier, Later, ShowAll };

// The trend window: the polled values over time, beside the main window. It keeps the session's
// polls, or shows a data log opened from a file, and tells its view what to draw.
class TTrendForm : public Form {
 public:
  using TextLookup = std::function<std::string(int row)>;
  // The chart as a PNG picture, rendered by the view; empty when it cannot.
  using PictureRenderer = std::function<std::string()>;

  // The value axes: at most two, one per unit.
  static constexpr std::size_t kMaxAxes = 2;

  struct Axis {
    std::string unit;
    double min = 0;
    double max = 1;
  };
  struct Line {
    SeriesId id;
    std::size_t axis;
    std::vector<ChartPoint> points;
  };
  struct Chart {
    TrendTime from = 0;
    TrendTime to = 1;
    std::vector<Axis> axes;
    std::vector<Line> lines;
    std::vector<StateSegment> band;
    std::optional<std::pair<TrendTime, TrendTime>> selection;
  };

  TTrendForm(PlatformServices& platform, TextLookup text);

  // Shows the window; files are proposed in `folder`.
  void Open(const std::string& folder);
  // Every good RAM block, whether the window is shown or not.
  void AddPoll(const RamImage& image);
  // The texts that are no caption, again in the program's language.
  void ShowTexts();

  // What the view draws, thinned to `buckets` across.
  Chart chart(std::size_t buckets) const;
  const TrendStore& shownStore() const { return showingLog_ ? *log_ : live_; }
  const TrendStore& liveStore() const { return live_; }
  bool paused() const { return paused_; }

  // The state band's text and colour of a stretch: the state as the status bar names it, and the
  // dimming phase while the lamp is dimmed.
  std::string bandText(const StateSegment& segment) const;
  static Rgb BandColour(const StateSegment& segment);

  // Navigation from the view: mouse and keys.
  void ZoomAt(double factor, TrendTime centre);
  void PanBy(TrendTime delta);
  void KeyDown(TrendKey key);
  void Select(TrendTime from, TrendTime to);
  void CursorAt(TrendTime at);

  void BtPauseClick();
  void BtAllesClick();
  void BtCsvClick();
  void BtBildClick();
  void BtDatalogClick();
  void BtLiveClick();
  void SeriesClick(std::size_t index);

  // The view shows and raises the window.
  Event<> OnOpen;
  // The view draws the chart again.
  Event<> OnChartChanged;
  PictureRenderer renderPicture;

  GroupBox& GbReihen;
  std::array<CheckBox*, kSeriesCount> series;
  Button& BtPause;
  Button& BtAlles;
  Button& BtCsv;
  Button& BtBild;
  Button& BtDatalog;
  Button& BtLive;
  ProgressBar& PbDatalog;
  Label& LbCursor;
  Label& LbAuswahl;
  Label& LbMeldung;

 private:
  // The span shown: the whole store, or what the user zoomed to.
  std::pair<TrendTime, TrendTime> span() const;
  // Samples [first, last) of the span.
  std::pair<std::size_t, std::size_t> spanIndices() const;
  // How many of the shown store's samples are shown: all but the polls since a pause.
  std::size_t shownCount() const;
  std::vector<SeriesId> checkedSeries() const;
  std::vector<std::string> units() const;
  void setView(TrendTime from, TrendTime to);
  void changed();
  void showSelection();
  void showStoreNote();
  std::string number(double value, int decimals) const;
  std::optional<std::string> saveAs(const std::string& fileName, const std::string& filter,
                                    const std::string& extension);

  PlatformServices& platform_;
  TextLookup text_;
  TrendStore live_;
  std::shared_ptr<TrendStore> log_;
  std::string logName_;
  bool showingLog_ = false;
  bool paused_ = false;
  // While paused, the live samples shown: later polls are kept but not shown. Counted by sample,
  // not by time, so a clock set back cannot let them in.
  std::size_t pausedCount_ = 0;
  std::size_t pausedDropped_ = 0;
  std::optional<std::pair<TrendTime, TrendTime>> view_;
  std::optional<std::pair<TrendTime, TrendTime>> selection_;
  std::string folder_;
  std::string message_;
  DatalogLoader loader_;
};

}  // namespace q6
