#pragma once

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/Alerts.h"

namespace engine {
class GameObject;
}

namespace platform {

/// Shows alerts inside the app's window, one at a time, and records them.
class DesktopAlerts : public Alerts, public engine::Object {
 public:
  void Show(Alert alert) override;

  /// The alerts that have not been answered; the first is on the screen.
  const std::deque<Alert>& Open() const { return _open; }
  int ShownCount() const { return _shownCount; }

  /// Closes the alert on the screen as that button does.
  void Press(size_t button);

 private:
  void Present();

  std::deque<Alert> _open;
  int _shownCount = 0;
  engine::Ref<engine::GameObject> _view;
};

}  // namespace platform
