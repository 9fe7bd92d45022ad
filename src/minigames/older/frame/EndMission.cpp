/*
 * Drives a mini-game from its first wave to the end of the run. Enabling shows the items, brings
 * on the characters and sends the first wave; after that each Add raises Score, which may call
 * another wave and, on reaching `_purpose`, starts EndSequence. Score is also the index of the
 * first item in the wave it calls, so the item list in FlightAnimation must follow the count.
 */
#include "minigames/older/frame/EndMission.h"

#include "engine/content/CallByName.h"
#include "engine/content/Schema.h"
#include "minigames/older/effects/MoveOut.h"
#include "minigames/older/frame/AnimationPersons.h"
#include "minigames/older/frame/FlightAnimation.h"
#include "minigames/older/items/StartingPoint.h"
#include "run/hub/GameState.h"
#include "services/progress/SavedData.h"

namespace {

// Must agree with kFullWave in FlightAnimation.cpp, where this size brings the third item of a
// wave.
constexpr int kFullWave = 3;
constexpr int kMoveOutInterval = 500;

Task<> Pause(int milliseconds) {
  constexpr float kMillisecondsPerSecond = 1000;
  return DelayRealtime(static_cast<float>(milliseconds) / kMillisecondsPerSecond);
}

}  // namespace

void EndMission::Describe(Schema<EndMission>& schema) {
  schema.Field("Score", &EndMission::Score);
  schema.Field("_purpose", &EndMission::_purpose);
  schema.Field("_iteration", &EndMission::_iteration);
  schema.Field("_time", &EndMission::_time);
  schema.Field("_flightAnimation", &EndMission::_flightAnimation);
  schema.Field("_animationPersons", &EndMission::_animationPersons);
  schema.Field("_moveOuts", &EndMission::_moveOuts);
  schema.Field("_startingPoint", &EndMission::_startingPoint);
  schema.Field("_twoIteration", &EndMission::_twoIteration);
  schema.Field("_items", &EndMission::_items);
  schema.Field("IsClickGame", &EndMission::IsClickGame);
  schema.Field("_timeEnd", &EndMission::_timeEnd);
  schema.Action("StartEndMission", &EndMission::StartEndMission);
  schema.Action("Add", &EndMission::Add);
  schema.Action("InvokeAdd", &EndMission::InvokeAdd);
  schema.Check([](const EndMission& mission) {
    if (!mission._flightAnimation) {
      throw ContentError("_flightAnimation must be set");
    }
  });
}

Routine EndMission::StartEndMissionCor(int time) {
  co_await Delay(static_cast<float>(time));
  SetEnabled(true);
  (*GameState::Instance)->NotifyMiniGameStarted();
}

void EndMission::WhenEnabled() {
  for (const Ref<GameObject>& item : _items) {
    item->SetActive(true);
  }
  if (_animationPersons) {
    _animationPersons->StartAnim();
  }
  _flightAnimation->FlightCor(_iteration, Score);
  if (_startingPoint) {
    _startingPoint->GoToHouse();
  }
}

void EndMission::Add() {
  Log::Info("{}", Score);
  ++Score;
  if (IsWaveDue()) {
    _flightAnimation->FlightCor(_iteration, Score);
  }
  // Tests for equality, so an Add that comes during the ending does not start it again.
  if (Score == _purpose) {
    EndSequence();
  }
}

void EndMission::InvokeAdd(int time) {
  CallLater(*this, "Add", static_cast<float>(time));
}

bool EndMission::IsWaveDue() const {
  // With waves of 2, scores 2 and 4 call a wave. With waves of 3, score 6 does, but score 3 only
  // if `_twoIteration` is set.
  if (Score == _iteration) {
    return _iteration != kFullWave || _twoIteration;
  }
  return Score == 2 * _iteration;
}

// With the default pauses, characters and two leavers, Out starts at 1 s, the leavers go at 2 s
// and 2.5 s, the mission is recorded at 3 s and the run ends at 4.5 s.
Routine EndMission::EndSequence() {
  if (_animationPersons) {
    co_await Pause(_time);
    _animationPersons->Out();
  }
  if (!_moveOuts.empty()) {
    co_await Pause(_time);
  }
  for (const Ref<MoveOut>& leaver : _moveOuts) {
    leaver->SetEnabled(true);
    co_await Pause(kMoveOutInterval);
  }
  SavedData::MissionComplete();
  co_await Pause(_timeEnd);
  (*GameState::Instance)->EndGame();
}
