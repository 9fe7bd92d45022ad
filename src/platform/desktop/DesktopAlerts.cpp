/*
 * Queues alerts and shows the front one in a view built from a template. Show presents at once
 * only when the queue was empty; Press removes the front alert, destroys its view and presents the
 * next one. While an alert is on the screen, _view is that of the queue's front.
 */
#include "platform/desktop/DesktopAlerts.h"

#include <stdexcept>
#include <utility>

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace platform {
namespace {

using namespace engine;

constexpr const char* kTemplate = "platform/alert";

void SetText(const GameObject& parent, std::string_view path, const std::string& text) {
  parent.FindChild(path)->Find<Text>()->SetText(text);
}

}  // namespace

void DesktopAlerts::Show(Alert alert) {
  if (alert.buttons.empty() || alert.buttons.size() > 2) {
    throw std::invalid_argument("An alert has one or two buttons");
  }
  _open.push_back(std::move(alert));
  // A size of 1 means that nothing else was open. A second alert makes it 2 and waits for Press.
  if (_open.size() == 1) {
    Present();
  }
}

void DesktopAlerts::Press(size_t button) {
  // Copied, because pop_front destroys the alert that owns it. Both at() calls throw before
  // anything has changed. The action runs last, so one that calls Show finds the queue already
  // advanced.
  const std::function<void()> action = _open.at(0).buttons.at(button).action;
  _open.pop_front();
  _view->SetActive(false);
  _view->Destroy();
  if (!_open.empty()) {
    Present();
  }
  if (action) {
    action();
  }
}

void DesktopAlerts::Present() {
  ++_shownCount;
  const Alert& alert = _open.front();
  Log::Info("[Alert] {} {}", alert.title, alert.message);

  _view = Instantiate(*Assets::Load<Template>(kTemplate));
  _view->KeepAcrossScenes();
  SetText(*_view, "Panel/Title", alert.title);
  SetText(*_view, "Panel/Message", alert.message);
  const Ref<GameObject> buttons = _view->FindChild("Panel/Buttons");
  for (size_t index = 0; index < alert.buttons.size(); ++index) {
    GameObject& button = buttons->Child(static_cast<int>(index));
    button.SetActive(true);
    SetText(button, "Label", alert.buttons[index].label);
    button.Find<Button>()->onClick.Subscribe(this, [this, index] { Press(index); });
  }
}

}  // namespace platform
