#pragma once

#include <functional>
#include <string>

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GraphicRaycaster;
class Image;
class Localize;
class RectTransform;
}  // namespace engine

/// The panel that asks before the app goes to the background. It slides in over a blackout.
class QuitGamePopup : public Component {
 public:
  static void Describe(Schema<QuitGamePopup>& schema);

  /// The first panel to have woken.
  static inline AppLocal<Ref<QuitGamePopup>> Instance;
  static void QuitInstance() { Instance->QuitAsync(); }
  /// What accepting does; it may be replaced or emptied.
  static inline AppLocal<std::function<void()>> OnAcceptClickHandler{QuitInstance};

  /// From the end of its slide in to the end of its slide out.
  bool IsPopupShowed() const { return _isPopupShowed; }
  /// Both are ignored during a slide.
  void ShowPopup();
  void HidePopup();

  static void OnAcceptClick();
  Task<> QuitAsync();

  Ref<Button> acceptButton;
  Ref<Button> declineButton;
  Ref<Image> blackout;

 protected:
  void WhenAwake() override;

 private:
  void Toggle(bool shown);
  void Settle(bool shown);

  float _hidePosition = -2000;
  Ref<Localize> _titleLocalize;
  std::string _titleTerm;
  std::string _fontTerm;
  float _duration = 0.5F;
  float _blackOutFade = 0.5F;

  Ref<RectTransform> _rectTransform;
  Ref<GraphicRaycaster> _graphicRaycaster;
  Sequence _tweenSequence;
  bool _isPopupShowed = false;
};
