/*
 * Runs the app's one parental gate, from the slide in through the typed digits to the slide out
 * and the caller's callback. Show stores the callbacks and sets a problem; digits go to the
 * MathController, whose verdict comes back to OnMathCompleted and leads either to a close or to a
 * shake and a new problem. Two switches guard the input: CatchInput covers the whole gate while it
 * is open, and EnableTouch the popup while a problem can be answered. `_isSolved` tells which
 * callback is due.
 */
#include "parents/gate/ParentalGateMath.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/localization/Localize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/back/EscapeButtonClickHandler.h"
#include "foundations/native/MyNativeBindings.h"
#include "foundations/screen/ScreenUtils.h"
#include "foundations/target/Context.h"
#include "parents/gate/MathController.h"

namespace ParentalGateMathUtils {
namespace {

/// Canvas units along the screen's short side.
constexpr float kTabletShortSide = 1170;
constexpr float kPhoneShortSide = 940;

constexpr float kFadeSeconds = 0.1F;
constexpr float kOpenSeconds = 0.7F;
constexpr float kCloseSeconds = 0.5F;
constexpr float kClosedAngle = 90;
constexpr float kShakeSeconds = 0.2F;
constexpr float kShakeDistance = 10;

constexpr float kClearButtonOffset = 27;
constexpr float kClearButtonHiddenScale = 0.8F;
constexpr float kClearButtonSeconds = 0.2F;
constexpr float kClearButtonLeaveSeconds = 0.1F;

// The recordings are numbered from 1 up to this count.
constexpr int kSpokenTaskCount = 5;

Vec3 ClosedPosition() {
  return {ScreenUtils::ScreenWidthUI(), -ScreenUtils::ScreenHeightUI(), 0};
}

// British speech is chosen only for English on Apple's store with "en-GB" as the preferred
// language; otherwise the interface's own code stands.
std::string SpokenLanguageCode() {
  const std::string code = Localization::CurrentLanguageCode();
  const bool isBritishApple =
      code == "en" && Context::TargetStore() == Store::STORE_APPLE &&
      KXToolkitUtilities::NativeBindings::MyNativeBindings::GetPrefferedLanguage() == "en-GB";
  return isBritishApple ? "en-GB" : code;
}

}  // namespace

void ParentalGateMath::Describe(Schema<ParentalGateMath>& schema) {
  schema.Field("popupTransform", &ParentalGateMath::popupTransform);
  schema.Field("mathController", &ParentalGateMath::mathController);
  schema.Field("numberButtons", &ParentalGateMath::numberButtons);
  schema.Field("closeButton", &ParentalGateMath::closeButton);
  schema.Field("layerCloseButton", &ParentalGateMath::layerCloseButton);
  schema.Field("clearAnswerButton", &ParentalGateMath::clearAnswerButton);
  schema.Field("commonAudioClips", &ParentalGateMath::commonAudioClips);
  schema.Field("canvasGroup", &ParentalGateMath::canvasGroup);
  schema.Field("canvasScaler", &ParentalGateMath::canvasScaler);
  schema.Field("_titleLocalize", &ParentalGateMath::_titleLocalize);
  schema.Field("_titleTerm", &ParentalGateMath::_titleTerm);
  schema.Field("_fontTerm", &ParentalGateMath::_fontTerm);
  schema.Action("SetVerticalOrientation", &ParentalGateMath::SetVerticalOrientation);
  schema.Action("SetHorizonatalOrientation", &ParentalGateMath::SetHorizonatalOrientation);
}

void ParentalGateMath::WhenAwake() {
  // The gate is kept across scenes, so a scene may bring a second one; that one goes before it has
  // subscribed to anything.
  if (instance) {
    Owner().Destroy();
    return;
  }
  Owner().KeepAcrossScenes();
  instance = this;
  EnableTouch(false);
  CatchInput(false);
  // The resting place has to be read before EnableClearButton moves the button aside.
  _clearAnswerBtnOriginPosition = RectTransform::Of(clearAnswerButton->Owner()).AnchoredPosition();
  EnableClearButton(false, false);
  WireButtons();
  FitScreen();
  Screen::Changed().Subscribe(this, &ParentalGateMath::FitScreen);
  EscapeButtonClickHandler::Subscribe(this, &ParentalGateMath::ClosePopupForEscape);
}

void ParentalGateMath::WireButtons() {
  for (const Ref<Button>& button : numberButtons) {
    // The object of a number button must be named after its digit, such as "7"; std::stoi throws
    // for a name that does not begin with a number.
    const int digit = std::stoi(button->Owner().Name());
    button->onClick.Subscribe(this, [this, digit] { OnNumberPressed(digit); });
  }
  closeButton->onClick.Subscribe(this, &ParentalGateMath::OnClosePressed);
  layerCloseButton->onClick.Subscribe(this, &ParentalGateMath::ClosePopupForEscape);
  clearAnswerButton->onClick.Subscribe(this, &ParentalGateMath::OnClearPressed);
}

void ParentalGateMath::Show(Callback callbackOnSuccess, Callback callbackOnFail,
                            bool withAnimation) {
  // An earlier caller may still be waiting, for instance while the gate slides out. Its callback
  // is picked before the new ones take their place: success if its problem was solved, and failure
  // otherwise.
  const Callback answerEarlierCaller = _isSolved ? _calbackOnSuccess : _calbackOnFailure;
  _calbackOnSuccess = std::move(callbackOnSuccess);
  _calbackOnFailure = std::move(callbackOnFail);
  _isSolved = false;
  isPopupShown = true;

  mathController->ShowTaskAtOnce();
  NewProblem();
  EnableClearButton(false, false);
  _titleLocalize->SetTerms(_titleTerm, _fontTerm);
  FitScreen();
  // This stops a slide out that is still under way, which would otherwise remove the new
  // callbacks, and puts the popup where the slide in begins.
  ClosePopup(nullptr, false);
  CatchInput(true);
  // The fade of the last close may still be running and would work against the new one.
  Tweens::Kill(canvasGroup);
  Tweens::Fade(*canvasGroup, 1, kFadeSeconds);
  if (withAnimation) {
    SlideIn();
  } else {
    popupTransform->SetAnchoredPosition({0, 0});
    popupTransform->Owner().SetAngle(0);
    EnableTouch(true);
  }

  // The earlier caller is answered last, because it may call Show itself and must find the new
  // state complete.
  if (answerEarlierCaller) {
    answerEarlierCaller();
  }
}

Routine ParentalGateMath::SlideIn() {
  Tweens::AnchoredMove(*popupTransform, {0, 0}, kOpenSeconds).Eased(Ease::OutBack);
  co_await Tweens::Rotate(popupTransform->Owner(), {0, 0, 0}, kOpenSeconds).Eased(Ease::OutSine);
  PlayTask();
  EnableTouch(true);
}

void ParentalGateMath::ClosePopup(Callback action, bool withAnimation) {
  EnableTouch(false);
  StopAnimations();
  if (withAnimation) {
    SlideOut(std::move(action));
    return;
  }
  if (action) {
    action();
  }
  canvasGroup->SetAlpha(0);
  popupTransform->Owner().SetPosition(ClosedPosition());
  popupTransform->Owner().SetAngle(kClosedAngle);
}

Routine ParentalGateMath::SlideOut(Callback action) {
  GameObject& popup = popupTransform->Owner();
  Tweens::Move(popup, ClosedPosition(), kCloseSeconds).Eased(Ease::InBack);
  co_await Tweens::Rotate(popup, {0, 0, kClosedAngle}, kCloseSeconds).Eased(Ease::InSine);

  // The gate is put away first, because the callback may open it again.
  const Callback outcome = action || _isSolved ? action : _calbackOnFailure;
  RemoveCallbacks();
  CatchInput(false);
  Tweens::Fade(*canvasGroup, 0, kFadeSeconds);
  mathController->StopCursors();
  isPopupShown = false;
  if (outcome) {
    outcome();
  }
}

void ParentalGateMath::ClosePopupForEscape() {
  // Escape, `closeButton` and `layerCloseButton` all end here, and do nothing while the popup
  // slides or the verdict is being shown.
  if (_touchEnabled) {
    ClosePopup(nullptr, true);
  }
}

void ParentalGateMath::RemoveCallbacks() {
  _calbackOnSuccess = nullptr;
  _calbackOnFailure = nullptr;
}

void ParentalGateMath::StopAnimations() {
  StopAllRoutines();
  Tweens::Kill(popupTransform->Owner());
}

void ParentalGateMath::NewProblem() {
  mathController->GenerateMathTask([this](bool isRight) { OnMathCompleted(isRight); },
                                   _isDifficultProblem);
}

void ParentalGateMath::OnNumberPressed(int digit) {
  // A second finger may lift from a button after the answer is complete.
  if (!_touchEnabled) {
    return;
  }
  SimpleSoundPlayer::PlaySound(commonAudioClips->parentalGateNumberClickClip);
  mathController->Input(digit);
  // The button shows only while a single digit stands: for 42 it comes with the 4 and leaves with
  // the 2.
  EnableClearButton(mathController->HasInput(), true);
}

void ParentalGateMath::OnClearPressed() {
  SimpleSoundPlayer::PlaySound(commonAudioClips->getClip);
  mathController->ClearAnswer();
  EnableClearButton(mathController->HasInput(), true);
}

void ParentalGateMath::OnClosePressed() {
  SimpleSoundPlayer::PlaySound(commonAudioClips->clickClip);
  ClosePopupForEscape();
}

void ParentalGateMath::OnMathCompleted(bool isRight) {
  // Touch goes off first, so that neither another digit nor a close can break into the animation.
  EnableTouch(false);
  _isSolved = isRight;
  if (isRight) {
    SimpleSoundPlayer::PlaySound(commonAudioClips->parentalGateRightClip);
    mathController->CorrectAnswerAnimation([this] { ClosePopup(_calbackOnSuccess, true); });
  } else {
    SimpleSoundPlayer::PlaySound(commonAudioClips->parentalGateWrongClip);
    // This has to come before the shake starts, since it stops every routine of the gate.
    StopAnimations();
    WrongSolutionAnimation();
  }
}

Routine ParentalGateMath::WrongSolutionAnimation() {
  const auto shake = [this](float distance, Ease ease) {
    return Tweens::AnchoredMoveX(*popupTransform, distance, kShakeSeconds).Relative().Eased(ease);
  };
  // The three relative moves add up to zero, -10, 20 and -10, so the popup ends where it began.
  co_await shake(-kShakeDistance, Ease::OutSine);
  // ClearTask drops the callback that led here, so it waits until the first shake is over and that
  // call has returned.
  mathController->ClearTask();
  co_await shake(2 * kShakeDistance, Ease::InOutSine);
  co_await shake(-kShakeDistance, Ease::InOutSine);
  NewProblem();
  mathController->ShowTaskAgain([this] {
    PlayTask();
    EnableTouch(true);
  });
}

void ParentalGateMath::PlayTask() const {
  // Only easy problems are spoken, with a clip such as "localization/en/title-3".
  if (_isDifficultProblem) {
    return;
  }
  const int variant = Random::Shared().Range(1, kSpokenTaskCount + 1);
  const std::string clip = fmt::format("localization/{}/title-{}", SpokenLanguageCode(), variant);
  SimpleSoundPlayer::PlaySound(Assets::TryLoad<AudioClip>(clip));
}

void ParentalGateMath::EnableTouch(bool enable) {
  _touchEnabled = enable;
  popupTransform->Owner().Find<CanvasGroup>()->SetBlocksRaycasts(enable);
}

void ParentalGateMath::CatchInput(bool catches) {
  canvasGroup->SetBlocksRaycasts(catches);
  layerCloseButton->SetEnabled(catches);
}

void ParentalGateMath::EnableClearButton(bool enable, bool withAnimation) {
  GameObject& button = clearAnswerButton->Owner();
  RectTransform& rect = RectTransform::Of(button);
  Image& image = *button.Find<Image>();
  const Vec2 aside = _clearAnswerBtnOriginPosition + Vec2(kClearButtonOffset, 0);
  Tweens::Kill(button);
  Tweens::Kill(image);
  clearAnswerButton->SetInteractable(enable);

  // A button that is to appear starts from its hidden state. One that leaves with animation starts
  // from where it is, so that a half-shown button does not jump.
  if (enable || !withAnimation) {
    rect.SetAnchoredPosition(aside);
    button.SetLocalScale(kClearButtonHiddenScale);
    image.SetColor(Color::White().WithAlpha(0));
  }
  if (enable) {
    Tweens::Fade(image, 1, kClearButtonSeconds);
    Tweens::AnchoredMove(rect, _clearAnswerBtnOriginPosition, kClearButtonSeconds)
        .Eased(Ease::OutSine);
    Tweens::Scale(button, 1, kClearButtonSeconds);
  } else if (withAnimation) {
    Tweens::Fade(image, 0, kClearButtonLeaveSeconds);
    Tweens::AnchoredMove(rect, aside, kClearButtonLeaveSeconds).Eased(Ease::OutSine);
    Tweens::Scale(button, kClearButtonHiddenScale, kClearButtonSeconds);
  }
}

ParentalGateMath::Orientation ParentalGateMath::_orientation() {
  // A square screen counts as vertical.
  return Screen::Height() >= Screen::Width() ? Orientation::Vertical : Orientation::Horizontal;
}

void ParentalGateMath::FitScreen() {
  SetUpCanvasScale(_orientation());
}

void ParentalGateMath::SetUpCanvasScale(Orientation orientation) {
  const float shortSide = ScreenUtils::IsTablet() ? kTabletShortSide : kPhoneShortSide;
  // Only the short side is given a length. The match selects that same axis, so the 0 for the
  // other one plays no part.
  if (orientation == Orientation::Vertical) {
    canvasScaler->SetReferenceResolution({shortSide, 0});
    canvasScaler->SetMatch(CanvasScaler::kMatchWidth);
  } else {
    canvasScaler->SetReferenceResolution({0, shortSide});
    canvasScaler->SetMatch(CanvasScaler::kMatchHeight);
  }
}

}  // namespace ParentalGateMathUtils
