/*
 * Plays the game through its touch controls, so that whatever data it was given gets read, shown
 * and drawn. Go waits out the intro, visits each reachable screen from the menu, starts a level
 * and takes the focus away and back. Meanwhile Hear listens to the log and keeps an unexpected
 * exception, which Go throws only at the end.
 */
#include "app/Tour.h"

#include <algorithm>
#include <array>

#include "app/StartupHooks.h"
#include "engine/content/Scenes.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "monkey/GrownUp.h"
#include "monkey/Sights.h"
#include "parents/gate/ParentalGateMath.h"
#include "support/TestApp.h"

namespace {

constexpr float kLookSeconds = 1.5F;
constexpr auto kRefusals =
    std::to_array<std::string_view>({"JsonError", "FileError", "ContentError", "invalid_argument"});

class Tourist : public Object {
 public:
  explicit Tourist(TestApp& app) : _app(app) {
    Log::MessageWritten().Subscribe(this, &Tourist::Hear);
  }

  void Go() {
    RunStartupHooks();
    Scenes::Load("IntroScene");
    _hands.WaitFor("the end of the intro", [] {
      return Scenes::ActiveName() == "MainMenu" || Hands::CanTouch("Buttons/Update");
    });
    // The maker may insist on an update, and then there is rightly no way on.
    if (Hands::CanTouch("Buttons/Update") && !Hands::CanTouch("Decline")) {
      return;
    }
    _grownUp.ReturnToMenu();
    // A button that can't be touched is passed over, so a shape or state of the menu without it
    // doesn't fail the tour.
    for (const char* button : {"Safe/Parents", "Shelf/MoreApps", "Safe/Album"}) {
      if (Hands::CanTouch(button)) {
        Visit(button);
      }
    }
    _grownUp.StartLevel();
    // This posts the waiting events.
    App::Current().SetFocused(false);
    App::Current().SetFocused(true);
    Look();
    if (!_exception.empty()) {
      throw std::runtime_error("An exception was logged: " + _exception);
    }
  }

 private:
  // The kind is matched at the end of the trace, so a namespace in front of "JsonError" makes no
  // difference. A later unexpected exception replaces an earlier one.
  void Hear(const LogMessage& message) {
    const auto isOfKind = [&](std::string_view kind) { return message.trace.ends_with(kind); };
    if (message.level == LogLevel::Exception && std::ranges::none_of(kRefusals, isOfKind)) {
      _exception = message.trace + ": " + message.text;
    }
  }

  void Visit(const std::string& button) {
    _hands.Tap(button);
    Look();
    if (ParentalGateMath::IsShown()) {
      _grownUp.AnswerGate();
      Look();
      Look();
    }
    if (Hands::CanTouch("Decline")) {
      _hands.Tap("Decline");
      Look();
    }
    TurnPages();
    _grownUp.ReturnToMenu();
  }

  void TurnPages() {
    // The list is taken once, before the first tap, so a tap that changes the page doesn't add
    // entries to this loop.
    for (const Touchable& entry : Sights::Touchables()) {
      if (entry.object && entry.object->Path().find("/Scroll/Items/") != std::string::npos) {
        _hands.Tap(entry.point);
        Stage::Compose(_picture);
      }
    }
  }

  void Look() {
    _hands.Wait(kLookSeconds);
    Stage::Compose(_picture);
  }

  TestApp& _app;
  Hands _hands{[this] { _app.Step(); }};
  Dice _dice{1};
  // Holds on to the hands and the dice, so it must stay declared after both.
  GrownUp _grownUp{_hands, _dice};
  DrawList _picture;
  std::string _exception;
};

}  // namespace

void TakeTour(TestApp& app) {
  Tourist(app).Go();
  app.TakeErrors();
}
