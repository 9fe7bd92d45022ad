/*
 * Keeps permission requests, channels and scheduled notifications in public fields that can be set
 * and read directly.
 */
#include "platform/desktop/DesktopNotifications.h"

namespace platform {

void DesktopNotifications::RequestPermission() {
  ++permissionRequests;
}

PermissionStatus DesktopNotifications::Permission() const {
  // Before the first request this is NotRequested, whatever the answer field holds.
  return permissionRequests > 0 ? answer : PermissionStatus::NotRequested;
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering an id again replaces the earlier channel.
  channels[channel.id] = channel;
}

void DesktopNotifications::Send(const Notification& notification) {
  scheduled.push_back(notification);
}

void DesktopNotifications::CancelAllShown() {
  ++shownCancellations;
}

void DesktopNotifications::CancelAllScheduled() {
  scheduled.clear();
}

}  // namespace platform
