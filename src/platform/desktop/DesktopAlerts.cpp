#include "platform/desktop/DesktopAlerts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace platform {

void DesktopAlerts::Show(Alert alert) {
  _open.push_back(std::move(alert));
  if (_open.size() == 1) {
    Present();
  }
}

void DesktopAlerts::Press(size_t button) {
  const std::function<void()> action = _open.at(0).buttons.at(button).action;
  _open.pop_front();
  if (!_open.empty()) {
    Present();
  }
  if (action) {
    action();
  }
}

void DesktopAlerts::Present() {
  ++_shownCount;
  engine::Log::Info("[Alert] {} {}", _open.front().title, _open.front().message);
}

}  // namespace platform
