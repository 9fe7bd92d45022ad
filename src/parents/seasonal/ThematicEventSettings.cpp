/*
 * Describes a seasonal event's fields to the content schema, converts its end date from the
 * device's local time, and remembers in the preferences that its pop-up was shown. That mark is
 * stored under the theme key, so an event given a new key counts as not yet shown.
 */
#include "parents/seasonal/ThematicEventSettings.h"

#include <chrono>
#include <ctime>

#include "engine/content/Schema.h"
#include "engine/storage/Preferences.h"

namespace KXToolkitAppIntegration::ForParents::Scripts {
namespace {

constexpr int kFirstCalendarYear = 1900;

}  // namespace

void ThematicEventSettings::SerializableDateTime::Describe(Schema<SerializableDateTime>& schema) {
  schema.Field("_year", &SerializableDateTime::_year);
  schema.Field("_month", &SerializableDateTime::_month);
  schema.Field("_day", &SerializableDateTime::_day);
  schema.Field("_hour", &SerializableDateTime::_hour);
  schema.Field("_minute", &SerializableDateTime::_minute);
}

ThematicEventSettings::SerializableDateTime::SerializableDateTime() {
  const std::time_t now = Time::UnixSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900, so 100 means the year 2000. The other fields keep their defaults, 1
  // January at 00:00.
  _year = kFirstCalendarYear + local.tm_year;
}

Time::WallClock ThematicEventSettings::SerializableDateTime::GetDateTime() const {
  constexpr int kSummerTimeUnknown = -1;
  // tm_mon counts from 0, hence the month minus one. The unknown summer time flag lets mktime work
  // out whether it applies on that day. mktime also carries over days that do not exist: 31 April
  // becomes 1 May, while ToString still prints 04-31.
  std::tm local{.tm_min = _minute,
                .tm_hour = _hour,
                .tm_mday = _day,
                .tm_mon = _month - 1,
                .tm_year = _year - kFirstCalendarYear,
                .tm_isdst = kSummerTimeUnknown};
  return Time::WallClock(std::chrono::seconds(std::mktime(&local)));
}

std::string ThematicEventSettings::SerializableDateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:00", _year, _month, _day, _hour, _minute);
}

void ThematicEventSettings::Describe(Schema<ThematicEventSettings>& schema) {
  schema.Field("_toggleLabel", &ThematicEventSettings::_toggleLabel);
  schema.Field("_themeKey", &ThematicEventSettings::_themeKey);
  schema.Field("_themeAnalyticName", &ThematicEventSettings::_themeAnalyticName);
  schema.Field("_isDisableEventByDate", &ThematicEventSettings::_isDisableEventByDate);
  schema.Field("_endDate", &ThematicEventSettings::_endDate);
}

bool ThematicEventSettings::IsPopUpHasBeenShownAtLeastOnce() const {
  // Only the key's presence counts, not its value.
  return Preferences::HasKey(ShownKey());
}

void ThematicEventSettings::SaveAsShownAtLeastOnce() const {
  Preferences::SetInt(ShownKey(), 1);
}

}  // namespace KXToolkitAppIntegration::ForParents::Scripts
