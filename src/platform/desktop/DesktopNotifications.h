#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Notifications.h"

namespace platform {

/// Keeps what a phone would show later. A desktop shows nothing.
class DesktopNotifications : public Notifications {
 public:
  void RequestPermission() override;
  PermissionStatus Permission() const override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const Notification& notification) override;
  void CancelAllShown() override;
  void CancelAllScheduled() override;

  /// What the user says when asked; `Pending` is a user who has not decided yet.
  PermissionStatus answer = PermissionStatus::Allowed;

  int permissionRequests = 0;
  /// By id.
  std::map<std::string, NotificationChannel> channels;
  std::vector<Notification> scheduled;
  int shownCancellations = 0;
};

}  // namespace platform
