/*
 * Emits OnJump when the button is pressed, then ignores further presses for 0.4 seconds by taking
 * the image out of raycasts.
 */
#include "run/controls/JumpController.h"

#include "engine/content/Schema.h"
#include "engine/ui/widgets/Image.h"
#include "run/hub/GameState.h"

namespace {

constexpr float kLockSeconds = 0.4F;

}  // namespace

void JumpController::Describe(Schema<JumpController>& schema) {
  schema.Action("Jump", &JumpController::Jump);
}

void JumpController::OnPointerDown(const PointerEvent& /*event*/) {
  PressAsync(DestroyToken());
}

void JumpController::WhenStarted() {
  GameState::Instance->OnAllItemsCollected.Subscribe(this, [this] { Owner().SetActive(false); });
}

Task<> JumpController::PressAsync(CancellationToken token) const {
  const Ref<Image> image = Owner().Find<Image>();
  image->SetRaycastTarget(false);
  Jump();
  // The token is tied to the component's destruction, so the wait does not outlive the button.
  co_await Delay(kLockSeconds, token);
  image->SetRaycastTarget(true);
}
