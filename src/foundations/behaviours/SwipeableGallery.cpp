/*
 * Shows a looping row by keeping a spare copy of a picture at each end. `BuildPictures` lays the
 * row out and ends in `Settle`; `Move` then slides one step and leaves it to `Settle` to jump from
 * a spare to the real picture and to free the arrows. Index, container position and child order
 * must agree, so a new list rebuilds the whole row.
 */
#include "foundations/behaviours/SwipeableGallery.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/screen/ScreenUtils.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

void SwipeableGallery::Describe(Schema<SwipeableGallery>& schema) {
  schema.Field("_container", &SwipeableGallery::_container);
  schema.Field("_navigation", &SwipeableGallery::_navigation);
  schema.Field("_hasNavigation", &SwipeableGallery::_hasNavigation);
  schema.Field("_isScalable", &SwipeableGallery::_isScalable);
  schema.Field("_transitionEase", &SwipeableGallery::_transitionEase);
  schema.Field("_transitionTime", &SwipeableGallery::_transitionTime);
  schema.Field("_padding", &SwipeableGallery::_padding);
  schema.Field("_images", &SwipeableGallery::_images);
  schema.Action("Move", &SwipeableGallery::Move);
  schema.Action("ResetSize", &SwipeableGallery::ResetSize);
}

void SwipeableGallery::WhenAwake() {
  _size = RectTransform::Of(Owner()).Size();
  BuildPictures();
}

void SwipeableGallery::SetContent(const std::vector<Ref<Texture>>& textures) {
  _images.clear();
  for (const Ref<Texture>& texture : textures) {
    _images.push_back(Make<Sprite>(texture, Vec2()));
  }
  BuildPictures();
}

void SwipeableGallery::BuildPictures() {
  // Ends a slide in progress while the children that it is about still exist.
  _slide.Complete();
  while (_container->ChildCount() > 1) {
    _container->Child(1).DestroyNow();
  }
  if (_images.empty()) {
    return;
  }
  GameObject& first = _container->Child(0);
  first.Find<Image>()->SetSprite(_images.back());
  _stepWidth = StepWidth();
  // One copy more than there are pictures: for A, B, C the template shows C and the copies A, B,
  // C, A.
  for (std::size_t index = 0; index <= _images.size(); ++index) {
    const Ref<GameObject> copy = Instantiate(first, {.parent = _container});
    copy->Find<Image>()->SetSprite(_images[index % _images.size()]);
    copy->SetLocalPosition(first.LocalPosition() +
                           Vec3(_stepWidth * static_cast<float>(index + 1), 0, 0));
  }
  _hasNavigation = _hasNavigation && _images.size() > 1;
  _navigation->SetActive(_hasNavigation);
  _currentImageIndex = 1;
  Settle();
}

float SwipeableGallery::StepWidth() const {
  if (_isScalable) {
    return RectTransform::Of(Owner()).Width() / Screen::Size().y * ::ScreenUtils::kCanvasHeight;
  }
  return _images.back()->Size().x + _padding;
}

float SwipeableGallery::CurrentOffset() const {
  return -_container->Child(_currentImageIndex).LocalPosition().x;
}

void SwipeableGallery::Move(int direction) {
  // A step taken during a slide could push the index past the spare picture, since `Settle` has
  // not yet folded it back.
  if (_slide.IsActive() || _images.empty()) {
    return;
  }
  SetArrowsInteractable(false);
  // A larger direction still moves one picture, as there is just one spare at each end.
  _currentImageIndex += Clamp(direction, -1, 1);
  _slide = Tweens::LocalMoveX(*_container, CurrentOffset(), _transitionTime).Eased(_transitionEase);
  _slide.OwnedBy(this).OnComplete([this] { Settle(); });
}

void SwipeableGallery::Settle() {
  const int count = _container->ChildCount() - 2;
  // With three pictures the row has five children: index 4 becomes (4 - 1 + 3) % 3 + 1 = 1, and
  // index 0 becomes 3.
  _currentImageIndex = (_currentImageIndex - 1 + count) % count + 1;
  _container->SetLocalPosition(Vec2(CurrentOffset(), _container->LocalPosition().y));
  SetArrowsInteractable(_hasNavigation);
}

void SwipeableGallery::SetArrowsInteractable(bool interactable) {
  for (const Ref<Button>& arrow : _navigation->FindAllInChildren<Button>(Search::All)) {
    arrow->SetInteractable(interactable);
  }
}

void SwipeableGallery::ResetSize() {
  RectTransform::Of(Owner()).SetSize(_size);
  Layout::MarkDirty(Owner());
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
