#pragma once

#include <string>
#include <vector>

#include "foundations/utilities/CommonAudioClips.h"
#include "parents/gate/ParentalGate.h"

namespace engine {
class Button;
class CanvasGroup;
class CanvasScaler;
class Localize;
class RectTransform;
}  // namespace engine

namespace ParentalGateMathUtils {

class MathController;

/// The app's one gate: a popup that asks for the sum of two numbers, as often as it takes.
class ParentalGateMath : public ParentalGate {
 public:
  static void Describe(Schema<ParentalGateMath>& schema);

  /// A caller who is still waiting is answered now: with success only if the sum was already right.
  void Show(Callback callbackOnSuccess, Callback callbackOnFail, bool withAnimation) override;
  /// An animated close without an action ends in the failure callback.
  void ClosePopup(Callback action, bool withAnimation);
  void ClosePopupForEscape();
  void RemoveCallbacks();
  void SetDifficultyLevel(bool isDifficultProblem) { _isDifficultProblem = isDifficultProblem; }
  void SetVerticalOrientation() { SetUpCanvasScale(Orientation::Vertical); }
  void SetHorizonatalOrientation() { SetUpCanvasScale(Orientation::Horizontal); }

  /// While it is, the back key belongs to the gate.
  static bool IsShown() { return instance && instance->isPopupShown; }

  static inline AppLocal<Ref<ParentalGateMath>> instance;
  /// From `Show` until the popup has slid away.
  bool isPopupShown = false;

 protected:
  void WhenAwake() override;

 private:
  enum class Orientation { Horizontal, Vertical };

  static Orientation _orientation();

  void WireButtons();
  void FitScreen();
  void SetUpCanvasScale(Orientation orientation);
  void EnableTouch(bool enable);
  void CatchInput(bool catches);
  void EnableClearButton(bool enable, bool withAnimation);
  void StopAnimations();
  void NewProblem();
  void PlayTask() const;

  void OnNumberPressed(int digit);
  void OnClearPressed();
  void OnClosePressed();
  void OnMathCompleted(bool isRight);

  Routine SlideIn();
  Routine SlideOut(Callback action);
  Routine WrongSolutionAnimation();

  Ref<RectTransform> popupTransform;
  Ref<MathController> mathController;
  /// Each is named after its digit.
  std::vector<Ref<Button>> numberButtons;
  Ref<Button> closeButton;
  Ref<Button> layerCloseButton;
  Ref<Button> clearAnswerButton;
  Ref<CoreUtils::CommonAudioClips> commonAudioClips;
  Ref<CanvasGroup> canvasGroup;
  Ref<CanvasScaler> canvasScaler;
  Ref<Localize> _titleLocalize;
  std::string _titleTerm;
  std::string _fontTerm;

  Vec2 _clearAnswerBtnOriginPosition;
  bool _isDifficultProblem = false;
  Callback _calbackOnSuccess;
  Callback _calbackOnFailure;
  bool _touchEnabled = false;
  bool _isSolved = false;
};

}  // namespace ParentalGateMathUtils

using ParentalGateMathUtils::ParentalGateMath;
