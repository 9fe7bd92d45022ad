/*
 * Sets an addition, shows its digits and collects the answer digit by digit. GenerateMathTask
 * stores the callback and draws the numbers; Input builds up the answer and hands it to
 * CheckAnswer, which reports through the callback once the value has two digits. After a wrong
 * answer ClearTask drops the callback and hides the texts, and GenerateMathTask must run again
 * before an answer counts. The routines only animate the texts and then call back.
 */
#include "parents/gate/MathController.h"

#include <string>
#include <utility>

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"

namespace ParentalGateMathUtils {
namespace {

constexpr int kTen = 10;
constexpr int kLargestAnswer = 99;
constexpr std::size_t kAnswerDigits = 2;

constexpr float kBlinkStepSeconds = 0.2F;
constexpr float kFadeSeconds = 0.2F;
constexpr float kPauseBeforeReturn = 0.3F;
constexpr float kPauseBetweenTexts = 0.1F;
constexpr float kCheerScale = 1.1F;
constexpr float kCheerStepSeconds = 0.25F;

}  // namespace

void MathController::Describe(Schema<MathController>& schema) {
  schema.Field("_mathProblemText", &MathController::_mathProblemText);
  schema.Field("_numbersText", &MathController::_numbersText);
  schema.Field("_mathColor", &MathController::_mathColor);
}

void MathController::GenerateMathTask(std::function<void(bool)> onCompleted, bool isDifficult) {
  OnMathCompleted = std::move(onCompleted);
  DrawNumbers(isDifficult);
  ShowDigit(LeftTens, _leftNumber / kTen);
  ShowDigit(LeftUnits, _leftNumber % kTen);
  ShowDigit(RightTens, _rightNumber / kTen);
  ShowDigit(RightUnits, _rightNumber % kTen);
  // An easy right number such as 7 is written as 0 and 7, and its zero is hidden here.
  _numbersText[RightTens]->Owner().SetActive(_rightNumber >= kTen);
  ResetAnswer();
}

// One of the two numbers is a multiple of ten, so the units never carry: a split of 5 may give 34
// + 20 = 54, and an easy problem 30 + 7 = 37. Both pairs are drawn whatever the difficulty.
void MathController::DrawNumbers(bool isDifficult) {
  Random& random = Random::Shared();
  // The two hard numbers share at most eight tens, split at random.
  const int split = random.Range(1, 8);
  const int hardTens = random.Range(1, split);
  const int hardLeft = hardTens * kTen + random.Range(1, 9);
  const int hardRight = random.Range(1, 9 - split) * kTen;
  const int easyLeft = random.Range(2, 8) * kTen;
  const int easyRight = random.Range(1, 9);
  _leftNumber = isDifficult ? hardLeft : easyLeft;
  _rightNumber = isDifficult ? hardRight : easyRight;
}

void MathController::Input(int userInput) {
  // A leading zero gives way to the next digit.
  hasInput = input == kNothingTyped || input == 0;
  if (hasInput) {
    input = userInput;
    ShowDigit(AnswerTens, userInput);
    AnimateCursor(AnswerUnits);
  } else {
    // A 4 followed by a 2 makes 4 * 10 + 2 = 42. A further digit takes the value past 99, where
    // CheckAnswer ignores it.
    input = input * kTen + userInput;
    ShowDigit(AnswerUnits, userInput);
    StopCursors();
  }
  CheckAnswer(input);
}

void MathController::CheckAnswer(int userAnswer) const {
  if (OnMathCompleted && userAnswer >= kTen && userAnswer <= kLargestAnswer) {
    OnMathCompleted(userAnswer == _answer());
  }
}

void MathController::ClearAnswer() {
  Log::Info("clean answers");
  ResetAnswer();
}

void MathController::ResetAnswer() {
  input = kNothingTyped;
  hasInput = false;
  _numbersText[AnswerTens]->SetText("");
  _numbersText[AnswerUnits]->SetText("");
  AnimateCursor(AnswerTens);
}

void MathController::ShowDigit(Place place, int digit) {
  _numbersText[place]->SetText(std::to_string(digit));
  _numbersText[place]->SetNativeSize();
}

void MathController::ClearTask() {
  OnMathCompleted = nullptr;
  for (const Ref<Text>& text : _mathProblemText) {
    Tweens::Fade(*text, 0, kFadeSeconds);
    Tweens::Scale(text->Owner(), 0, kFadeSeconds).Eased(Ease::InBack);
  }
  StopCursors();
}

Routine MathController::ShowTaskAgain(std::function<void()> onFinishAnimation) {
  co_await Delay(kPauseBeforeReturn);
  for (std::size_t index = 0; index < _mathProblemText.size(); ++index) {
    const Ref<Text> text = _mathProblemText[index];
    Tweens::Fade(*text, 1, kFadeSeconds);
    // The last two texts, the answer's, come back without growing and without a pause between
    // them.
    if (index + kAnswerDigits < _mathProblemText.size()) {
      Tweens::Scale(text->Owner(), 1, kFadeSeconds);
      co_await Delay(kPauseBetweenTexts);
    } else {
      text->Owner().SetLocalScale(1);
    }
  }
  co_await Delay(kPauseBetweenTexts);
  onFinishAnimation();
}

void MathController::ShowTaskAtOnce() {
  // The routines stop first, so their callbacks never come. The tweens are killed before the
  // values are set, because a running one would write over them.
  StopAllRoutines();
  for (const Ref<Text>& text : _mathProblemText) {
    Tweens::Kill(text);
    Tweens::Kill(text->Owner());
    text->SetAlpha(1);
    text->Owner().SetLocalScale(1);
  }
}

Routine MathController::CorrectAnswerAnimation(std::function<void()> OnAnimationEnded) {
  for (const Ref<Text>& text : _mathProblemText) {
    Tweens::Scale(text->Owner(), kCheerScale, kCheerStepSeconds).Eased(Ease::InBack);
    // This tween starts as the one before it ends, and the routine waits for both, 0.5 seconds in
    // all.
    Tweens::Scale(text->Owner(), 1, kCheerStepSeconds)
        .Eased(Ease::OutBack)
        .Delayed(kCheerStepSeconds);
  }
  co_await Delay(2 * kCheerStepSeconds);
  OnAnimationEnded();
}

Text& MathController::CursorOf(Place place) const {
  // Both answer digits need a first child that holds a Text.
  return *_numbersText[place]->Owner().Child(0).Find<Text>();
}

void MathController::StopCursors() {
  _blink.Kill();
  CursorOf(AnswerTens).SetColor(_mathColor.WithAlpha(0));
  CursorOf(AnswerUnits).SetColor(_mathColor.WithAlpha(0));
}

void MathController::AnimateCursor(Place place) {
  // Both cursors are cleared first, so that only the one asked for blinks. One cycle is four steps
  // of 0.2 seconds, 0.8 in all.
  StopCursors();
  Text& activeCursor = CursorOf(place);
  _blink = Sequence(activeCursor)
               .Append(Tweens::Fade(activeCursor, 1, kBlinkStepSeconds).Eased(Ease::InOutSine))
               .AppendInterval(kBlinkStepSeconds)
               .Append(Tweens::Fade(activeCursor, 0, kBlinkStepSeconds).Eased(Ease::InOutSine))
               .AppendInterval(kBlinkStepSeconds)
               .Looped(Tween::kForever);
}

}  // namespace ParentalGateMathUtils
