#pragma once

#include <QTimer>

#include "core/widgets/controls.h"

namespace q6::platform {

// Makes a timer of a window model tick on the Qt event loop: it fires while the model's timer is
// enabled, at the model's interval. Like the original timers, switching on or changing the
// interval starts a fresh interval.
class QtTimerDriver {
 public:
  explicit QtTimerDriver(Timer& timer);
  ~QtTimerDriver();
  QtTimerDriver(const QtTimerDriver&) = delete;
  QtTimerDriver& operator=(const QtTimerDriver&) = delete;

 private:
  void follow(Property property);

  Timer& timer_;
  QTimer clock_;
  Control::ObserverId observer_;
};

}  // namespace q6::platform
