#pragma once

#include <string>

#include "engine/Scripting.h"

namespace KXToolkitAppIntegration::ForParents::Scripts {

/// A seasonal event: what it is called and when it ends.
class ThematicEventSettings : public DataAsset {
 public:
  /// A minute of the device's local time.
  struct SerializableDateTime {
    static void Describe(Schema<SerializableDateTime>& schema);

    /// The first minute of the current year.
    SerializableDateTime();
    Time::WallClock GetDateTime() const;
    /// As "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    int _year = 0;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
  };

  static void Describe(Schema<ThematicEventSettings>& schema);

  const std::string& ToggleLabel() const { return _toggleLabel; }
  const std::string& ThemeKey() const { return _themeKey; }
  const std::string& ThemeAnalyticName() const { return _themeAnalyticName; }
  Time::WallClock GetEndDateTime() const { return _endDate.GetDateTime(); }
  bool IsOverByTime() const { return _isDisableEventByDate && Time::Utc() >= GetEndDateTime(); }
  bool IsPopUpHasBeenShownAtLeastOnce() const;
  void SaveAsShownAtLeastOnce() const;

 private:
  std::string ShownKey() const { return "thematic-pop-up-shown-" + _themeKey; }

  std::string _toggleLabel = "Thematic mode";
  std::string _themeKey = "none";
  std::string _themeAnalyticName = "theme_nameHere";
  bool _isDisableEventByDate = true;
  SerializableDateTime _endDate;
};

}  // namespace KXToolkitAppIntegration::ForParents::Scripts

using KXToolkitAppIntegration::ForParents::Scripts::ThematicEventSettings;
