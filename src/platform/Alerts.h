#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct AlertButton {
  std::string label;
  /// Runs in the frame loop after the alert has closed. May be empty.
  std::function<void()> action = nullptr;
};

/// A message over everything else, which stays until one of its buttons is pressed.
struct Alert {
  std::string title;
  std::string message;
  /// One or two; the positive one comes first.
  std::vector<AlertButton> buttons;
};

/// The device's alert dialogs, as `App::Get<Alerts>()`.
class Alerts {
 public:
  virtual ~Alerts() = default;

  /// Returns at once. An alert waits for those before it to close.
  virtual void Show(Alert alert) = 0;
};

}  // namespace platform
