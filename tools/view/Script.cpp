/*
 * Turns command-line options into a list of steps and plays them on a viewer later. Options for
 * actions and pictures append functions to `_steps`, while those for the camera only change
 * `_framing`, which a picture step copies as it is added. The arguments of actions are kept as
 * text and read when the step runs, so a bad one fails there and not while the command line is
 * parsed.
 */
#include "view/Script.h"

#include <stdexcept>
#include <utility>

#include "app/CommandLine.h"
#include "engine/core/Screen.h"

namespace view {
namespace {

using engine::ScreenSpot;
using engine::Vec2;

constexpr float kLongestWait = 3600;
constexpr float kMostPictures = 64;
constexpr float kFarthest = 100000;

/// An object's name, or a point as it is read off a picture: from the top left.
ScreenSpot SpotOf(const std::string& text) {
  // A comma decides: a name that contains one is read as a point.
  if (text.find(',') == std::string::npos) {
    return text;
  }
  const Vec2 point = CommandLine::Pair(text, ',', 0, kFarthest);
  // Flipped because the engine counts y from the bottom: on a screen 720 high, 100,50 becomes
  // (100, 670).
  return {point.x, engine::Screen::Size().y - point.y};
}

void Drag(Viewer& viewer, const std::string& text) {
  // The first colon splits the text, so the first spot cannot be a name with a colon in it.
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) {
    throw std::invalid_argument("--drag needs two spots joined by \":\"");
  }
  viewer.Drag(SpotOf(text.substr(0, colon)), SpotOf(text.substr(colon + 1)));
}

}  // namespace

void Script::OfferIn(CommandLine& commandLine) {
  OfferActions(commandLine);
  OfferPictures(commandLine);
}

void Script::Run(Viewer& viewer) const {
  for (const Step& step : _steps) {
    step(viewer);
  }
  // A script without steps gets its one picture here too, framed by the last `--at` and `--size`.
  if (!_endsWithPicture) {
    viewer.TakePicture(_framing);
  }
}

void Script::OfferActions(CommandLine& commandLine) {
  using Action = void (*)(Viewer&, const std::string&);
  const auto offer = [&](const char* name, const char* value, const char* help, Action action) {
    commandLine.Option(name, value, help, [this, action](const std::string& text) {
      Add([action, text](Viewer& viewer) { action(viewer, text); });
    });
  };
  offer("--wait", "SECONDS", "let game time pass", [](Viewer& viewer, const std::string& text) {
    viewer.Wait(CommandLine::Number(text, 0, kLongestWait));
  });
  offer("--tap", "SPOT", "tap an object by its name, or X,Y in pixels from the top left",
        [](Viewer& viewer, const std::string& text) { viewer.Tap(SpotOf(text)); });
  offer("--drag", "SPOT:SPOT", "drag a finger from one to the other", Drag);
  offer("--play", "ANIMATION", "loop it on every skeleton that has it",
        [](Viewer& /*viewer*/, const std::string& text) { Viewer::Play(text); });
  offer("--skin", "NAME", "dress every skeleton in it",
        [](Viewer& /*viewer*/, const std::string& text) { Viewer::Wear(text); });
}

void Script::OfferPictures(CommandLine& commandLine) {
  commandLine.Option("--at", "X,Y", "put the camera there for the next pictures",
                     [this](const std::string& text) {
                       _framing.centre = CommandLine::Pair(text, ',', -kFarthest, kFarthest);
                     });
  commandLine.Option(
      "--size", "UNITS", "half the height of its view",
      [this](const std::string& text) { _framing.size = CommandLine::Number(text, 0, kFarthest); });
  commandLine.Option("--shot", "", "take a picture; several make a contact sheet",
                     [this](const std::string& /*none*/) { AddPictures(1, 0); });
  commandLine.Option("--frames", "NxSECONDS", "take N pictures, that long apart: 9x0.2",
                     [this](const std::string& text) {
                       const Vec2 frames = CommandLine::Pair(text, 'x', 0, kMostPictures);
                       AddPictures(static_cast<int>(frames.x), frames.y);
                     });
}

void Script::Add(Step step) {
  _steps.push_back(std::move(step));
  // Cleared for every step, so `AddPictures` has to set it again after its call.
  _endsWithPicture = false;
}

// The first picture is taken at once: 9x0.2 waits eight times, 1.6 seconds in all. A count of 0
// adds no step and leaves `_endsWithPicture` as it was.
void Script::AddPictures(int count, float secondsApart) {
  for (int index = 0; index < count; ++index) {
    Add([framing = _framing, wait = index > 0 ? secondsApart : 0](Viewer& viewer) {
      viewer.Wait(wait);
      viewer.TakePicture(framing);
    });
    _endsWithPicture = true;
  }
}

}  // namespace view
