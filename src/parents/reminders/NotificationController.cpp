/*
 * Schedules the two reminders each time the app pauses or quits and clears them when it comes
 * back. The first component to wake becomes the instance and lives on across scenes, and
 * registration asks for permission and sets up the channel that the reminders are sent on. The
 * pause handler then builds both from the stored timers and the texts of the current language.
 */
#include "parents/reminders/NotificationController.h"

#include "engine/localization/Localization.h"
#include "engine/storage/Preferences.h"
#include "parents/reminders/NotificationLocalizedTexts.h"
#include "platform/Notifications.h"

namespace {

constexpr const char* kChannelId = "channel_id";
constexpr const char* kInstantMessage = "instant-message";
constexpr const char* kLaterMessage = "later-message";

platform::Notifications& Notifications() {
  return App::Get<platform::Notifications>();
}

}  // namespace

// The fields add up and need not be normalized: 1 day, 2 hours, 3 minutes and 4 seconds give 86400
// + 7200 + 180 + 4 = 93784 seconds.
std::chrono::seconds TimerStruct::ToTimeSpan() const {
  return std::chrono::days(days) + std::chrono::hours(hours) + std::chrono::minutes(minutus) +
         std::chrono::seconds(seconds);
}

void NotificationController::WhenAwake() {
  // A second controller removes itself, since two would each schedule their own pair of reminders.
  if (Instance) {
    Owner().Destroy();
    return;
  }
  Instance = this;
  Owner().KeepAcrossScenes();
}

void NotificationController::WhenStarted() {
  if (RegisterOnStart) {
    RegisterForNotif();
  }
}

void NotificationController::RegisterForNotif() {
  // This is not awaited, so the channel is registered without waiting for the user's answer.
  RequestNotificationPermission();
  Notifications().RegisterChannel(
      {.id = kChannelId, .name = "Default Channel", .description = "Generic notifications"});
}

Routine NotificationController::RequestNotificationPermission() {
  if (Preferences::GetInt(s_KeyToPermission) == 1) {
    co_return;
  }
  Notifications().RequestPermission();
  co_await WaitUntil(
      [] { return Notifications().Permission() != platform::PermissionStatus::Pending; });
  // Written only after an answer, granted or denied alike. If the app ends while the question is
  // open, the next launch asks again.
  Preferences::SetInt(s_KeyToPermission, 1);
}

// Reminders already scheduled keep their times; the new ones count from the next pause.
void NotificationController::Settings(TimerStruct first, TimerStruct repeat) {
  firstNotificationTimer = first;
  repeatNotificationTimer = repeat;
}

void NotificationController::WhenPauseChanged(bool paused) {
  // Clearing comes first in both directions, so a pause followed by a quit still leaves one pair
  // and not two.
  Notifications().CancelAllShown();
  Notifications().CancelAllScheduled();
  if (paused) {
    ScheduleAndroidNotification(kInstantMessage, false);
    ScheduleAndroidNotification(kLaterMessage, true);
  }
}

void NotificationController::ScheduleAndroidNotification(const std::string& textKey,
                                                         bool repeats) const {
  platform::Notification reminder;
  reminder.title = Localization::Translate(locAppTitleKey);
  reminder.text = GetLocalizedText(textKey);
  // A listed language without a translation, such as "polish", gives an empty text, which English
  // replaces here.
  if (reminder.text.empty()) {
    reminder.text = GetLocalizedText(textKey, "english");
  }
  reminder.smallIcon = "icon_grey";
  reminder.largeIcon = "icon_large";
  reminder.channelId = kChannelId;
  reminder.fireTime = Time::Utc() + firstNotificationTimer.ToTimeSpan();
  if (repeats) {
    reminder.repeatInterval = repeatNotificationTimer.ToTimeSpan();
    // With the default timers the one-time reminder comes after 3 days, the repeating one after 3
    // + 4 = 7 days, and then again on days 11 and 15.
    reminder.fireTime += *reminder.repeatInterval;
  }
  Notifications().Send(reminder);
}

std::string NotificationController::GetLocalizedText(const std::string& key, std::string language) {
  if (language.empty()) {
    language = Localization::CurrentLanguage();
  }
  const NotificationLocalizedTexts& texts = NotificationLocalizedTexts::Of(language);
  // Any key other than "later-message" gets the instant text.
  return key == kLaterMessage ? texts.later : texts.instant;
}
