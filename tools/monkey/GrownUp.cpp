/*
 * Gets the game from an unknown state to a wanted one using only touches. Each goal is a loop in
 * `Repeat`: look at what is on the screen, do one small step, pause, and look again, until the
 * goal is met or the time is up. No step relies on the one before having worked, so unexpected
 * screens and lost taps only cost time. What to tap is chosen by predicates on the names and paths
 * of objects, so renaming those in the content affects this code.
 */
#include "monkey/GrownUp.h"

#include "engine/content/Scenes.h"
#include "engine/ui/events/Raycaster.h"
#include "minigames/newer/frame/Mission.h"
#include "monkey/Sights.h"
#include "playtest/Gate.h"
#include "playtest/NewerGamePlayer.h"
#include "playtest/OlderGamePlayer.h"
#include "run/camera/CommonCamera.h"
#include "shell/menu/World.h"

namespace {

constexpr float kPauseSeconds = 1;
/// For whatever the child has set moving to come to rest.
constexpr float kSettleSeconds = 4;
constexpr float kLongestLevelSeconds = 400;
constexpr float kLongestWaySeconds = 40;

bool IsIn(std::string_view scene) {
  return Scenes::ActiveName() == scene && !Sights::IsCurtainInTheWay();
}

/// The card in the middle of the main menu, unless something covers it.
Ref<GameObject> WorldCard() {
  // The hit may be a part of the card, hence the search through its parents. Anything lying over
  // the card is hit instead and gives null.
  const Ref<GameObject> front = Raycasters::Front(Screen::Size() / 2.0F).object;
  return front && front->FindInParents<Kelvora::Trekko::Menu::World>() ? front : nullptr;
}

bool LeadsOnFromReward(const GameObject& object) {
  return object.Name() == "Next" || object.Path().ends_with("/Gift/Box");
}

bool AnswersAlert(const GameObject& object) {
  return object.Path().find("/Panel/Buttons/") != std::string::npos;
}

bool LeadsToRun(const GameObject& object) {
  return object.Name() == "Start" || object.Path().find("/Grid/Level") != std::string::npos;
}

}  // namespace

void GrownUp::AnswerGate() {
  for (const char digit : std::to_string(GateAnswer())) {
    _hands.Tap(GatePart(std::string("Keys/") + digit));
  }
}

void GrownUp::FinishLevel() {
  _hands.Wait(kSettleSeconds);
  Repeat(
      "the end of the level", kLongestLevelSeconds,
      [] { return Scenes::ActiveName() != "Gameplay"; }, [this] { PlayOn(); });
}

void GrownUp::ReturnToMenu() {
  _hands.Wait(kSettleSeconds);
  Repeat(
      "a way back to the menu", kLongestLevelSeconds,
      [] { return IsIn("MainMenu") && WorldCard(); },
      [this] {
        // The first kind that is found gets the only tap of this step. Alerts come first, then
        // ways out, then what leads on from a reward.
        return TapOne(AnswersAlert) || TapOne(Sights::IsWayOut) || TapOne(LeadsOnFromReward);
      });
}

void GrownUp::StartLevel() {
  Repeat(
      "a way into a level", kLongestWaySeconds, [] { return IsIn("Gameplay"); },
      [this] {
        if (const Ref<GameObject> card = WorldCard()) {
          _hands.Tap(card);
        } else if (!TapOne(LeadsToRun) && IsIn("Galary")) {
          // The page after the last world has no levels.
          _hands.Drag(Screen::Size() * Vec2(0.1F, 0.5F), Screen::Size() * Vec2(0.9F, 0.5F));
        }
      });
  // An open scene does not prove that the game runs, so the vehicle must also move more than 1
  // unit forwards from here.
  const float start = CommonCamera::Car->Position().x;
  _hands.WaitFor("the vehicle to drive",
                 [&] { return CommonCamera::Car->Position().x > start + 1; });
}

void GrownUp::PlayOn() {
  const auto wait = [this](float seconds) { _hands.Wait(seconds); };
  // Without a wanted item there is nothing to play for yet, and a later step looks again.
  if (NewerGamePlayer::IsOnStage() && Gameplay::Mission::Mission::Instance->WantedItem()) {
    NewerGamePlayer(_hands, wait).Play();
  } else if (OlderGamePlayer::IsOnStage()) {
    OlderGamePlayer(_hands, wait).Play();
  }
  TapOne(LeadsOnFromReward);
}

bool GrownUp::TapOne(const std::function<bool(const GameObject&)>& isWanted) {
  std::vector<Touchable> wanted = Sights::Touchables();
  std::erase_if(wanted, [&](const Touchable& touchable) { return !isWanted(*touchable.object); });
  if (wanted.empty()) {
    return false;
  }
  // A random choice keeps one useless button from being tapped at each attempt.
  _hands.Tap(_dice.OneOf(wanted).point);
  return true;
}

void GrownUp::Repeat(std::string_view goal, float seconds, const std::function<bool()>& isDone,
                     const std::function<void()>& step) {
  // Unscaled time goes on while the game is paused, so the limit holds there too.
  const double end = Time::UnscaledNow() + seconds;
  // The goal is checked before the limit, so one reached during the last pause still counts.
  while (!isDone()) {
    if (Time::UnscaledNow() > end) {
      throw Stuck(fmt::format("Looked {} s in vain for {}", seconds, goal));
    }
    step();
    _hands.Wait(kPauseSeconds);
  }
}
