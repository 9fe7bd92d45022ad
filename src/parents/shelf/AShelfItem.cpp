/*
 * Fills one shelf item and handles presses on its button. SetItemInfo stores the bundle id before
 * UpdateIfCanOpenApp asks the device about it; the answer stays in canOpenApp, picks the button's
 * label and goes out with each press. The words pass through virtual setters, so a derived class
 * decides how they are drawn.
 */
#include "parents/shelf/AShelfItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/native/MyNativeBindings.h"
#include "foundations/target/Context.h"
#include "parents/catalogue/ShelfItemInfo.h"
#include "parents/shelf/ShelfLocals.h"

namespace Kelvora::MoreApps {
namespace {

constexpr float kBlockSeconds = 1;
constexpr int kBannerOrder = 1;
constexpr int kFirstListOrder = 2;

}  // namespace

void AShelfItem::Describe(Schema<AShelfItem>& schema) {
  schema.Field("icon", &AShelfItem::icon);
  schema.Field("clickSound", &AShelfItem::clickSound);
  schema.Field("getNowButton", &AShelfItem::getNowButton);
  schema.Field("_dontUseAppStoreOverlay", &AShelfItem::_dontUseAppStoreOverlay);
  schema.Action("OnGetNowButtonPressed", &AShelfItem::OnGetNowButtonPressed);
}

void AShelfItem::SetItemInfo(const Ref<Sprite>& picture, const ShelfItemInfo& info) {
  bundleId = info.bundleId;
  url = info.url;
  icon->SetSprite(picture);
  SetTitle(info.title);
  SetDescription(info.description);
  if (HasFeaturedText()) {
    SetFeatured(ShelfLocals::GetDefaultLanguageFeatured());
  }
  // In the editor the device is not asked, so canOpenApp keeps its value, false by default, and
  // the label is not set here.
  if (!Context::IsEditor()) {
    UpdateIfCanOpenApp();
  }
}

void AShelfItem::UpdateIfCanOpenApp() {
  canOpenApp = KXToolkitUtilities::NativeBindings::MyNativeBindings::CanOpenApplication(bundleId);
  if (canOpenApp) {
    Log::Info("CanOpenApplication with bundle IS installed: {}", bundleId);
    SetGetNowButtonText(ShelfLocals::GetDefaultLanguageOpen());
  } else {
    Log::Info("CanOpenApplication with bundle IS NOT installed: {}", bundleId);
    SetGetNowButtonText(ShelfLocals::GetDefaultLanguageGetNow());
  }
}

void AShelfItem::OnGetNowButtonPressed() {
  const bool isBanner = itemType == ItemType::BigBanner;
  // The banner reports 1 and the list goes on from 2: the item at sibling index 0 reports 2, the
  // one at index 3 reports 5. Other children placed before the items in the same parent would
  // shift these numbers.
  const int order = isBanner ? kBannerOrder : kFirstListOrder + Owner().SiblingIndex();
  OnGetNowButtonClicked->Emit(bundleId, order, canOpenApp, isBanner ? "banner" : "list");
  SimpleSoundPlayer::PlayInterface(clickSound);
  DisableButton();
  OnItemClick.Emit(canOpenApp, _dontUseAppStoreOverlay, bundleId, url);
}

// Blocks presses by making the button's image ignore touches for kBlockSeconds, so a quick second
// tap does not emit the signals again. A button without an Image is not blocked.
void AShelfItem::DisableButton() const {
  if (const Ref<Image> image = getNowButton->Find<Image>()) {
    image->SetRaycastTarget(false);
    // A routine would stop, with the button still blocked, if its page were hidden meanwhile.
    Tweens::After(image, kBlockSeconds, [image] { image->SetRaycastTarget(true); });
  }
}

}  // namespace Kelvora::MoreApps
