#pragma once

#include <chrono>
#include <string>

#include "engine/Scripting.h"

/// A length of time, as the launch's settings spell it.
struct TimerStruct {
  std::chrono::seconds ToTimeSpan() const;

  int days = 0;
  int hours = 0;
  int minutus = 0;
  int seconds = 0;
};

/// Keeps two reminders scheduled while the app is away, and none while it is in use.
class NotificationController : public Component {
 public:
  static constexpr const char* s_KeyToPermission = "REQUESTED";

  /// Asks for the permission, once in an install's life, and registers the channel.
  void RegisterForNotif();
  void Settings(TimerStruct first, TimerStruct repeat);
  /// `key` is "instant-message" or "later-message". An empty language is the current one. The text
  /// is English for a language that is not listed, and empty for one that is not translated.
  static std::string GetLocalizedText(const std::string& key, std::string language = {});

  static inline AppLocal<Ref<NotificationController>> Instance;
  /// Until the one-time reminder.
  TimerStruct firstNotificationTimer{.days = 3};
  /// From there to the repeating reminder, and between its repeats.
  TimerStruct repeatNotificationTimer{.days = 4};
  /// The term of the reminders' title.
  std::string locAppTitleKey;
  bool RegisterOnStart = false;

 protected:
  void WhenAwake() override;
  void WhenStarted() override;
  void WhenPauseChanged(bool paused) override;
  void WhenQuitting() override { WhenPauseChanged(true); }

 private:
  Routine RequestNotificationPermission();
  void ScheduleAndroidNotification(const std::string& textKey, bool repeats) const;
};
