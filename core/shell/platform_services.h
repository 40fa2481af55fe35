#pragma once

#include <optional>
#include <string>

#include "core/link/executor.h"
#include "core/link/network_probe.h"
#include "core/link/serial_devices.h"
#include "core/link/serial_port.h"
#include "core/link/sio_threading.h"
#include "core/widgets/dialogs.h"

namespace q6 {

// What the program needs from the operating system and the user-interface toolkit. The platform
// layer implements these; tests use fakes.

inline constexpr int kCsidlPersonal = 5;        // the user's documents
inline constexpr int kCsidlCommonAppData = 35;  // the common application-data folder

class ShellFolders {
 public:
  virtual ~ShellFolders() = default;
  // The folder's path, or the empty text when it cannot be resolved.
  virtual std::string GetShellFolder(int csidl) const = 0;
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  virtual int windowPixelsPerInch() const = 0;
  virtual int screenPixelsPerInch() const = 0;
  virtual PixelSize workArea() const = 0;
  // The laid-out size of a named control of the main window.
  virtual PixelSize controlSize(const std::string& name) const = 0;
};

// A local date and time as the PC clock shows it.
struct LocalDateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// A local date and time with the UTC offset in force at that moment, in minutes.
struct ZonedDateTime {
  LocalDateTime local;
  int utcOffsetMinutes = 0;
};

// The UTC offsets of the PC's time zone in minutes over the current year: its standard (winter)
// time and its summer time; equal when the zone keeps no daylight saving.
struct ZoneOffsets {
  int standardMinutes = 0;
  int daylightMinutes = 0;
};

// A local date and time with the milliseconds of its second.
struct PreciseDateTime {
  LocalDateTime local;
  int millisecond = 0;
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual LocalDateTime now() const = 0;
  // The same moment to the millisecond, for what follows the polls closer than a second; a
  // clock that counts whole seconds only says 0.
  virtual PreciseDateTime preciseNow() const { return {now(), 0}; }
  // The local time now with its offset, read together, so no change of the clocks falls between.
  virtual ZonedDateTime zonedNow() const = 0;
  // Nothing when the time zone cannot be determined.
  virtual std::optional<ZoneOffsets> zoneOffsets() const = 0;
};

// The user's regional settings, for numbers shown in the views (files use fixed formats).
class UserLocale {
 public:
  virtual ~UserLocale() = default;
  virtual char decimalSeparator() const = 0;
  // The date in the short date format.
  virtual std::string shortDateText(const LocalDateTime& when) const = 0;
  // The time of day in the long time format.
  virtual std::string longTimeText(const LocalDateTime& when) const = 0;
  // The two joined by a blank, as a date-time text shows them. Blanks inside either (the C
  // locale writes "12 Dec 2026") make it no text to take apart again.
  std::string dateTimeText(const LocalDateTime& when) const {
    return shortDateText(when) + ' ' + longTimeText(when);
  }
};

struct PlatformServices {
  ShellFolders& folders;
  ScreenMetrics& screen;
  Dialogs& dialogs;
  WallClock& clock;
  UserLocale& locale;
  SerialPortFactory& ports;
  // Brings the serial worker's progress to the user-interface thread.
  Executor& executor;
  SerialDeviceLister& devices;
  NetworkProbe& network;
  // Where the serial worker does its port's work.
  SioThreading sioThreading = SioThreading::OwnThread;
};

}  // namespace q6
