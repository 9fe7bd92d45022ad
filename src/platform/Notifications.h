#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Time.h"

namespace platform {

/// A kind of notification that the user can switch off. It has no badge, lights or vibration.
struct NotificationChannel {
  static constexpr int kDefaultImportance = 3;

  std::string id;
  std::string name;
  std::string description;
  int importance = kDefaultImportance;
};

struct Notification {
  /// Empty for none.
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  engine::Time::WallClock fireTime;
  std::optional<std::chrono::seconds> repeatInterval;
  std::string channelId;
};

enum class PermissionStatus { NotRequested, Pending, Allowed, Denied };

/// The device's local notifications, as `App::Get<Notifications>()`.
class Notifications {
 public:
  virtual ~Notifications() = default;

  /// Asks the user; `Permission` is pending until the answer.
  virtual void RequestPermission() = 0;
  virtual PermissionStatus Permission() const = 0;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const Notification& notification) = 0;
  virtual void CancelAllShown() = 0;
  virtual void CancelAllScheduled() = 0;
};

}  // namespace platform
