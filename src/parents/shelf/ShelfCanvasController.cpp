/*
 * Decides when the corner button may appear and moves it in and out. CheckForShelf waits for the
 * catalogue, compares its language with the current one, and either has it localized and starts
 * over or passes the first offered app to ShowShelf. One flag, _isShowRequested, spans that whole
 * run, so each way out has to clear it or no later request would get through.
 */
#include "parents/shelf/ShelfCanvasController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Schema.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/screen/DeviceInfo.h"
#include "parents/catalogue/ShelfCache.h"
#include "parents/catalogue/ShelfData.h"

namespace Kelvora::MoreApps {
namespace {

constexpr float kTabletScale = 0.7F;
constexpr float kPhoneScale = 0.82F;
constexpr float kPauseSeconds = 0.5F;
constexpr float kSlideSeconds = 0.5F;
constexpr float kCurtainSeconds = 1;

// The badge sprite is part of the condition because ShowShelf dereferences it without a check of
// its own.
bool IsCatalogueReady() {
  return ShelfData::canShowShelf && ShelfData::isAllShelfItemsDownloaded && ShelfData::badgeSprite;
}

}  // namespace

void ShelfCanvasController::Describe(Schema<ShelfCanvasController>& schema) {
  schema.Field("shelfButtonRectTransform", &ShelfCanvasController::shelfButtonRectTransform);
  schema.Field("image", &ShelfCanvasController::image);
  schema.Field("badge", &ShelfCanvasController::badge);
  schema.Action("TryShowShelf", &ShelfCanvasController::TryShowShelf);
  schema.Action("ShowShelfSilently", &ShelfCanvasController::ShowShelfSilently);
  schema.Action("HideShelf", &ShelfCanvasController::HideShelf);
  schema.Action("OnShelfButtonPressed", &ShelfCanvasController::OnShelfButtonPressed);
}

void ShelfCanvasController::WhenStarted() {
  instance = this;
  clickSound = Assets::TryLoad<AudioClip>("click");
  TryShowShelf();
}

Task<> ShelfCanvasController::CheckForShelf(bool showWithSound) {
  // Sets the flag and reads its old value in one step: the first caller finds false and goes on, a
  // second one finds true and leaves.
  if (std::exchange(_isShowRequested, true)) {
    co_return;
  }
  Log::Info("[ShelfCanvasController]: CHECK FOR SHELF");
  co_await WaitUntil([] { return static_cast<bool>(ShelfData::_instance); }, DestroyToken());
  // A catalogue in another language is localized anew and this run ends; UpdateShelfLocalization
  // calls CheckForShelf again once the badge is there.
  if (ShelfData::_instance->ShelfLanguageCode() != Localization::CurrentLanguageCode()) {
    UpdateShelfLocalization(true);
    _isShowRequested = false;
    co_return;
  }
  ShelfData::CheckToShowShelf();
  co_await WaitUntil(IsCatalogueReady, DestroyToken());
  const ShelfItems offered = ShelfData::ShelfRotationLogic();
  if (offered.empty()) {
    // Nothing to offer ends the run, and with the flag down a later request can check again.
    _isShowRequested = false;
  } else {
    ShowShelf(offered.front()->bundleId, showWithSound);
  }
}

Task<> ShelfCanvasController::UpdateShelfLocalization(bool showWithSound) {
  ShelfData::_instance->LocalizeMoreApps();
  co_await WaitUntil([] { return static_cast<bool>(ShelfData::badgeSprite); }, DestroyToken());
  instance->badge->SetSprite(*ShelfData::badgeSprite);
  instance->CheckForShelf(showWithSound);
}

Task<> ShelfCanvasController::ShowShelf(std::string bundleId, bool showWithSound) {
  _shelfBundleId = bundleId;
  shelfButtonRectTransform->Owner().SetLocalScale(GetShelfButtonScale());
  // Starts one button height below the resting place, so a button 200 high begins at y = -200 and
  // SlideTo(0) brings it up.
  shelfButtonRectTransform->SetAnchoredPosition({0, -shelfButtonRectTransform->Height()});
  const Ref<Sprite> icon = ShelfCache::LoadSprite(ShelfCache::ButtonIconName(bundleId));
  // Without an icon the button stays down there, and no show signal is sent.
  if (!icon) {
    _isShowRequested = false;
    co_return;
  }
  image->SetSprite(icon);
  badge->SetSprite(*ShelfData::badgeSprite);
  co_await Delay(kPauseSeconds, DestroyToken());
  if (showWithSound) {
    SimpleSoundPlayer::PlaySound(Assets::TryLoad<AudioClip>("badge"));
  }
  // Cleared only after the pause, so requests made during it are ignored, and before the signal,
  // so a listener may already ask again.
  _isShowRequested = false;
  OnShelfButtonShow->Emit(_shelfBundleId);
  isHidden = false;
  SlideTo(0);
}

void ShelfCanvasController::HideShelf() {
  isHidden = true;
  SlideTo(-badge->GetRect().Height());
}

void ShelfCanvasController::SlideTo(float y) const {
  // Ends a slide still running on this object; otherwise a hide begun during a show would have two
  // tweens setting the same position.
  Tweens::Kill(shelfButtonRectTransform->Owner());
  Tweens::AnchoredMove(*shelfButtonRectTransform, {0, y}, kSlideSeconds).Eased(Ease::OutSine);
}

float ShelfCanvasController::GetShelfButtonScale() const {
  return CoreUtils::DeviceInfo::IsIpad() ? kTabletScale : kPhoneScale;
}

void ShelfCanvasController::OnShelfButtonPressed() {
  // Until ShowShelf has run, the id sent here is "none".
  OnShelfButtonClick->Emit(_shelfBundleId);
  OnShelfButtonClicked->Emit();
  SimpleSoundPlayer::PlayInterface(clickSound);
  OnShelfParentalGateOpened->Emit();
  OnShelfParentalGatePassed->Emit();
  ChangeSceneWithTransition("ShelfScene");
}

void ShelfCanvasController::ChangeSceneWithTransition(const std::string& sceneName) {
  SceneTransition::_instance()->LoadSceneAsyncWithTransition(sceneName, kCurtainSeconds);
}

}  // namespace Kelvora::MoreApps
