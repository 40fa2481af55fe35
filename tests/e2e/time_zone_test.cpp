// The platform clock's zone offsets and the daylight bias under fixed zones of the process.

#include <gtest/gtest.h>

#include <QDateTime>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/service/clock_sync.h"
#include "core/service/summer_time.h"
#include "platform/shell/qt_platform.h"

namespace q6 {
namespace {

// Sets the process's zone for one test and puts the previous one back.
class ZoneOfProcess {
 public:
  explicit ZoneOfProcess(const char* zone) {
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ZoneOfProcess() {
    if (previous_.empty())
      ::unsetenv("TZ");
    else
      ::setenv("TZ", previous_.c_str(), 1);
    ::tzset();
  }

 private:
  std::string previous_;
};

// A clock that always reads the moment `utc` ("yyyy-MM-ddTHH:mm:ssZ").
platform::QtWallClock ClockAt(const char* utc) {
  return platform::QtWallClock([at = QDateTime::fromString(utc, Qt::ISODate)] { return at; });
}

// Standard time is the zone's winter time: in either hemisphere, and also where the zone database
// counts the Irish winter hour as a daylight saving of minus one hour.
TEST(TimeZone, OffsetsAndDaylightBiasComeFromTheProcessZone) {
  struct Case {
    const char* zone;
    int standardMinutes;
    int daylightMinutes;
  };
  for (const auto& [zone, standard, daylight] : {
           Case{"Europe/Berlin", 60, 120},
           Case{"Europe/Dublin", 0, 60},
           Case{"Europe/London", 0, 60},
           Case{"America/New_York", -300, -240},
           Case{"Australia/Sydney", 600, 660},
           Case{"Australia/Lord_Howe", 630, 660},
           // Morocco keeps +01 but for its hour back during Ramadan.
           Case{"Africa/Casablanca", 60, 60},
           Case{"Asia/Tokyo", 540, 540},
           Case{"UTC", 0, 0},
       }) {
    ZoneOfProcess fixed(zone);
    const platform::QtWallClock clock = ClockAt("2025-07-15T12:00:00Z");
    const auto offsets = clock.zoneOffsets();
    ASSERT_TRUE(offsets.has_value()) << zone;
    EXPECT_EQ(offsets->standardMinutes, standard) << zone;
    EXPECT_EQ(offsets->daylightMinutes, daylight) << zone;
    // A fraction of a day, negative where summer time is ahead.
    EXPECT_DOUBLE_EQ(GetDaylightBias(offsets), -(daylight - standard) / 1440.0) << zone;
  }
}

// What the dimmer's clock is set to, from the PC clock at one moment in one zone: the zone's
// standard time, whatever its rules for summer time.
TEST(TimeZone, TheDimmerIsSetToStandardTimeInEveryZone) {
  struct Case {
    const char* zone;
    const char* utc;
    LocalDateTime local;
    LocalDateTime standard;
  };
  for (const auto& [zone, utc, local, standard] : {
           Case{"Europe/Dublin",
                "2025-07-15T12:00:00Z",
                {2025, 7, 15, 13, 0, 0},
                {2025, 7, 15, 12, 0, 0}},
           Case{"Europe/Dublin",
                "2025-01-15T12:00:00Z",
                {2025, 1, 15, 12, 0, 0},
                {2025, 1, 15, 12, 0, 0}},
           // Ireland changes at 01:00 UTC.
           Case{"Europe/Dublin",
                "2025-03-30T00:59:59Z",
                {2025, 3, 30, 0, 59, 59},
                {2025, 3, 30, 0, 59, 59}},
           Case{"Europe/Dublin",
                "2025-03-30T01:00:00Z",
                {2025, 3, 30, 2, 0, 0},
                {2025, 3, 30, 1, 0, 0}},
           Case{"Europe/Berlin",
                "2025-07-15T12:00:00Z",
                {2025, 7, 15, 14, 0, 0},
                {2025, 7, 15, 13, 0, 0}},
           Case{"Europe/Berlin",
                "2025-01-15T12:00:00Z",
                {2025, 1, 15, 13, 0, 0},
                {2025, 1, 15, 13, 0, 0}},
           // The hour from 02:00 to 03:00 comes twice on the last Sunday of October.
           Case{"Europe/Berlin",
                "2025-10-26T00:30:00Z",
                {2025, 10, 26, 2, 30, 0},
                {2025, 10, 26, 1, 30, 0}},
           Case{"Europe/Berlin",
                "2025-10-26T01:30:00Z",
                {2025, 10, 26, 2, 30, 0},
                {2025, 10, 26, 2, 30, 0}},
           // Summer time from the second Sunday of March, before Europe's.
           Case{"America/New_York",
                "2025-03-20T16:00:00Z",
                {2025, 3, 20, 12, 0, 0},
                {2025, 3, 20, 11, 0, 0}},
           Case{"America/New_York",
                "2025-01-15T17:00:00Z",
                {2025, 1, 15, 12, 0, 0},
                {2025, 1, 15, 12, 0, 0}},
           Case{"Australia/Sydney",
                "2025-01-15T01:00:00Z",
                {2025, 1, 15, 12, 0, 0},
                {2025, 1, 15, 11, 0, 0}},
           Case{"Australia/Sydney",
                "2025-07-15T02:00:00Z",
                {2025, 7, 15, 12, 0, 0},
                {2025, 7, 15, 12, 0, 0}},
           Case{"Australia/Lord_Howe",
                "2025-01-15T01:00:00Z",
                {2025, 1, 15, 12, 0, 0},
                {2025, 1, 15, 11, 30, 0}},
           Case{"Australia/Lord_Howe",
                "2025-07-15T01:30:00Z",
                {2025, 7, 15, 12, 0, 0},
                {2025, 7, 15, 12, 0, 0}},
           Case{"Africa/Casablanca",
                "2025-07-15T12:00:00Z",
                {2025, 7, 15, 13, 0, 0},
                {2025, 7, 15, 13, 0, 0}},
           Case{"Africa/Casablanca",
                "2025-03-15T12:00:00Z",
                {2025, 3, 15, 12, 0, 0},
                {2025, 3, 15, 12, 0, 0}},
           // A year whose January falls in Ramadan keeps the same standard time.
           Case{"Africa/Casablanca",
                "2030-07-15T12:00:00Z",
                {2030, 7, 15, 13, 0, 0},
                {2030, 7, 15, 13, 0, 0}},
           Case{"Asia/Tokyo",
                "2025-07-15T03:00:00Z",
                {2025, 7, 15, 12, 0, 0},
                {2025, 7, 15, 12, 0, 0}},
           Case{"UTC", "2025-07-15T12:00:00Z", {2025, 7, 15, 12, 0, 0}, {2025, 7, 15, 12, 0, 0}},
       }) {
    ZoneOfProcess fixed(zone);
    const platform::QtWallClock clock = ClockAt(utc);
    const ZonedDateTime now = clock.zonedNow();
    EXPECT_EQ(now.local, local) << zone << " " << utc;
    EXPECT_EQ(DeviceStandardTime(now, clock.zoneOffsets()), standard) << zone << " " << utc;
  }
}

}  // namespace
}  // namespace q6
