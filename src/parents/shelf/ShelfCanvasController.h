#pragma once

#include <string>

#include "engine/Scripting.h"

namespace engine {
class AudioClip;
class Image;
class RectTransform;
}  // namespace engine

namespace Kelvora::MoreApps {

/// The corner button that leads to the shelf. Once the catalogue is ready it slides in from below,
/// with the icon of the app that is offered first.
class ShelfCanvasController : public Component {
 public:
  static void Describe(Schema<ShelfCanvasController>& schema);

  void TryShowShelf() { CheckForShelf(true); }
  void ShowShelfSilently() { CheckForShelf(false); }
  void HideShelf();
  void OnShelfButtonPressed();

  /// The last one that has started.
  static inline AppLocal<Ref<ShelfCanvasController>> instance;
  /// With the bundle id of the app on the button.
  static inline AppLocal<Signal<const std::string&>> OnShelfButtonShow;
  static inline AppLocal<Signal<const std::string&>> OnShelfButtonClick;
  /// These follow each click, in this order, although the gate itself stands on the shelf.
  static inline AppLocal<Signal<>> OnShelfButtonClicked;
  static inline AppLocal<Signal<>> OnShelfParentalGateOpened;
  static inline AppLocal<Signal<>> OnShelfParentalGatePassed;

  bool isHidden = true;

 protected:
  void WhenStarted() override;

  /// Waits for the catalogue and shows the button. Does nothing while a check is under way.
  virtual Task<> CheckForShelf(bool showWithSound);
  virtual float GetShelfButtonScale() const;
  virtual void ChangeSceneWithTransition(const std::string& sceneName);

 private:
  Task<> UpdateShelfLocalization(bool showWithSound);
  Task<> ShowShelf(std::string bundleId, bool showWithSound);
  void SlideTo(float y) const;

  Ref<AudioClip> clickSound;
  Ref<RectTransform> shelfButtonRectTransform;
  Ref<Image> image;
  /// The button hides by moving down by the badge's height.
  Ref<Image> badge;
  bool _isShowRequested = false;
  std::string _shelfBundleId = "none";
};

}  // namespace Kelvora::MoreApps
