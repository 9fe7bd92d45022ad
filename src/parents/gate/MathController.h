#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace ParentalGateMathUtils {

/// Sets the gate's additions, whose sums have two digits, and judges what is typed.
class MathController : public Component {
 public:
  static void Describe(Schema<MathController>& schema);

  /// `onCompleted` hears whether the answer is right, once it has two digits.
  void GenerateMathTask(std::function<void(bool)> onCompleted, bool isDifficult);
  void Input(int userInput);
  void CheckAnswer(int userAnswer) const;
  void ClearAnswer();
  /// Whether exactly one digit has been typed.
  bool HasInput() const { return hasInput; }

  /// Fades the problem away; no answer counts until the next one is made.
  void ClearTask();
  Routine ShowTaskAgain(std::function<void()> onFinishAnimation);
  /// Cuts any animation short, without its callback, and leaves the problem in plain sight.
  void ShowTaskAtOnce();
  Routine CorrectAnswerAnimation(std::function<void()> OnAnimationEnded);
  void StopCursors();

 private:
  enum Place { LeftTens, LeftUnits, RightTens, RightUnits, AnswerTens, AnswerUnits, PlaceCount };
  static constexpr int kNothingTyped = -1;

  int _answer() const { return _leftNumber + _rightNumber; }
  void DrawNumbers(bool isDifficult);
  void ResetAnswer();
  void ShowDigit(Place place, int digit);
  Text& CursorOf(Place place) const;
  void AnimateCursor(Place place);

  /// In the order in which they come back after a wrong answer; the last two are the answer's.
  std::vector<Ref<Text>> _mathProblemText;
  std::array<Ref<Text>, PlaceCount> _numbersText;
  Color _mathColor;

  bool hasInput = false;
  int _leftNumber = 0;
  int _rightNumber = 0;
  std::function<void(bool)> OnMathCompleted;
  int input = kNothingTyped;
  Tween _blink;
};

}  // namespace ParentalGateMathUtils
