/*
 * Splits the update prompt into an interface, which callers can use without knowing the widgets,
 * and the panel that implements it. A caller sets the type and the terms, shows the panel, listens
 * to the press signals and hides it again.
 */
#pragma once

#include "engine/Scripting.h"
#include "parents/update/UpdateAppData.h"

namespace engine {
class Button;
class CanvasGroup;
class Localize;
}  // namespace engine

namespace Kelvora::UpdateApp {

/// What the update prompt needs of its look.
class BaseUpdateAppPopupView : public Component {
 public:
  virtual Signal<>& OnUpdatePressed() = 0;
  virtual Signal<>& OnLaterPressed() = 0;
  virtual Signal<>& OnClosePressed() = 0;
  // Comes before ShowPopupAsync, which chooses the main title by it.
  virtual void SetType(UpdateType type) = 0;
  virtual void SetLocalizationTerms(const PopupLocalizationTerms& terms) = 0;
  virtual Task<> ShowPopupAsync(CancellationToken token) = 0;
  virtual Task<> HidePopupAsync(CancellationToken token) = 0;
};

/// A panel that fades in, with the update button and either later or, when forced, close.
class UpdateAppPopupView : public BaseUpdateAppPopupView {
 public:
  static void Describe(Schema<UpdateAppPopupView>& schema);

  Signal<>& OnUpdatePressed() override;
  Signal<>& OnLaterPressed() override;
  Signal<>& OnClosePressed() override;
  void SetType(UpdateType type) override;
  void SetLocalizationTerms(const PopupLocalizationTerms& terms) override;
  Task<> ShowPopupAsync(CancellationToken token) override;
  Task<> HidePopupAsync(CancellationToken token) override;

 private:
  void UpdateLocale() const;
  void UpdateTextTerm(Localize& localize, const std::string& term) const;

  Ref<CanvasGroup> _mainCanvas;
  // Switched as a whole to hide the later button, while the close button is switched through its
  // own object.
  Ref<GameObject> _updateLaterButtonContainer;
  Ref<Button> _updateNowButton;
  Ref<Button> _updateLaterButton;
  Ref<Button> _closeButton;
  Ref<Localize> _mainTitleLocalize;
  Ref<Localize> _secondTitleLocalize;
  Ref<Localize> _buttonUpdateLocalize;
  Ref<Localize> _buttonLaterLocalize;
  Ref<Localize> _buttonCloseLocalize;
  // A copy, read again at each show.
  PopupLocalizationTerms _popupLocalizationTerms;
  float _tweenDuration = 0.2F;  ///< Seconds.
  // Until SetType is called, this selects the soft title.
  bool _isForce = false;
};

}  // namespace Kelvora::UpdateApp
