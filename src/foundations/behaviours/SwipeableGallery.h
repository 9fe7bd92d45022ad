#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// A row of pictures that two arrows turn without end. The container's first child is the image
/// that all pictures are copied from; each child of the navigation holds an arrow button.
class SwipeableGallery : public Component {
 public:
  static void Describe(Schema<SwipeableGallery>& schema);

  /// One picture on, or one back for a negative direction.
  void Move(int direction = 1);
  void SetContent(const std::vector<Ref<Texture>>& textures);
  /// Back to the size that it woke with.
  void ResetSize();

 protected:
  void WhenAwake() override;

 private:
  void BuildPictures();
  float StepWidth() const;
  /// The container's x that centres the current picture.
  float CurrentOffset() const;
  void Settle();
  void SetArrowsInteractable(bool interactable);

  Ref<GameObject> _container;
  Ref<GameObject> _navigation;
  bool _hasNavigation = true;
  bool _isScalable = false;
  Ease _transitionEase = Ease::OutSine;
  float _transitionTime = 0.3F;
  float _padding = 40;
  std::vector<Ref<Sprite>> _images;

  Vec2 _size;
  float _stepWidth = 0;
  /// Among the container's children, which begin with the last picture and end with the first.
  int _currentImageIndex = 1;
  Tween _slide;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
