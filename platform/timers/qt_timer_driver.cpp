/*
 * Keeps a QTimer in step with a model timer. Model changes reach follow, which starts or stops the
 * clock, and each timeout fires the model.
 */
#include "platform/timers/qt_timer_driver.h"

namespace q6::platform {

QtTimerDriver::QtTimerDriver(Timer& timer)
    : timer_(timer), observer_(timer.observe([this](Property property) { follow(property); })) {
  QObject::connect(&clock_, &QTimer::timeout, [this] { timer_.fire(); });
  // Applies the starting state, since the observer reports only changes.
  follow(Property::Enabled);
}

QtTimerDriver::~QtTimerDriver() { timer_.unobserve(observer_); }

void QtTimerDriver::follow(Property property) {
  clock_.setInterval(timer_.interval());
  if (property != Property::Enabled && property != Property::Interval) return;
  if (timer_.enabled())
    clock_.start();
  else
    clock_.stop();
}

}  // namespace q6::platform
