#pragma once

#include <functional>
#include <string>

#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/tween/Tween.h"
#include "parents/seasonal/ThematicEventSettings.h"

namespace engine {
class Button;
class GraphicRaycaster;
class Image;
class Localize;
class RectTransform;
class Skeleton;
}  // namespace engine

namespace Kelvora::core_utils::ThematicPopUp {

/// The text and font terms of the popup's two texts.
struct ThematicPopUpLocalizationTerms {
  static void Describe(Schema<ThematicPopUpLocalizationTerms>& schema);

  std::string HeaderTitleText = "thematic-pop-up-header-title";
  std::string BottomTitleText = "thematic-pop-up-bottom-title";
  std::string HeaderFontTerm = "thematic-pop-up-header-font";
  std::string BottomFontTerm = "thematic-pop-up-bottom-font";
};

/// Those terms as an asset.
struct ThematicPopUpLocalization : DataAsset {
  static void Describe(Schema<ThematicPopUpLocalization>& schema);

  ThematicPopUpLocalizationTerms PopupLocalizationTerms;
};

/// Offers the seasonal theme, once per launch, until it is accepted or declined.
class ThematicPopUp : public Component {
 public:
  using Callback = std::function<void()>;

  static void Describe(Schema<ThematicPopUp>& schema);
  static void SaveChoice(bool enabled);

  /// Makes the offer, if one is due.
  void Init();
  /// Both are ignored while the panel slides, or is where they would put it.
  void ShowPopup();
  void HidePopup(const Callback& onHidden);
  void DisablePopUp() const;
  /// From the end of the slide in to the end of the slide out.
  bool IsPopupShowed() const { return _isPopupShowed; }

  static inline AppLocal<Ref<ThematicPopUp>> Instance;
  /// These two run when the panel has gone; closing it counts as declining here.
  static inline AppLocal<Callback> OnAcceptButtonClicked;
  static inline AppLocal<Callback> OnDeclineButtonClicked;
  /// These two run when a slide starts.
  static inline AppLocal<Callback> OnPopUpActivatedAction;
  static inline AppLocal<Callback> OnPopUpClosedAction;

 protected:
  void WhenAwake() override;

 private:
  static constexpr float _hiddenPosition = -1200;
  static constexpr float _animDuration = 0.5F;

  void PreparePanel();
  void UpdateLocale() const;
  void PlayPanelSound();
  void Choose(bool accepted);
  void Dismiss() { HidePopup(*OnDeclineButtonClicked); }
  void Slide(bool show, const Callback& onDone);
  void HandleEscapeButtonSubscription(bool subscribe);

  static inline AppLocal<bool> s_shown;

  Ref<Image> _blackout;
  Ref<Button> _blackoutButton;
  Ref<RectTransform> _rect;
  Ref<Skeleton> _animation;
  Ref<Button> _acceptButton;
  Ref<Button> _declineButton;
  Ref<Button> _closeButton;
  Ref<GraphicRaycaster> _graphicRaycaster;
  Ref<Localize> _headerTitleLocalize;
  Ref<Localize> _bottomTextLocalize;
  Ref<ThematicEventSettings> _thematicEventSettings;
  Ref<AudioClip> _popUpMusic;
  Ref<AudioClip> _clickSound;
  std::string _skeletonAnimationName = "action";
  float _blackOutFade = 0.85F;
  Ref<ThematicPopUpLocalization> _localizationTerms;

  bool _isPopupShowed = false;
  Sequence _tweenSequence;
  int _popUpSound = SimpleSoundPlayer::kNoSound;
};

}  // namespace Kelvora::core_utils::ThematicPopUp

using Kelvora::core_utils::ThematicPopUp::ThematicPopUp;
