#pragma once

#include <utility>

#include "engine/Scripting.h"

/// Hands presses of the back key to whoever listens, no faster than a panel can answer them, and
/// none while a curtain is at work. The first one lasts as long as the app.
class EscapeButtonClickHandler : public Component {
 public:
  /// The least seconds of game time between two presses that count.
  static constexpr float FrameDelta = 0.6F;

  static inline AppLocal<Signal<>> OnBackButtonClicked;

  /// `callback` is a method of the owner, or a function.
  template <class Owner, class Callback>
  static void Subscribe(Owner* owner, Callback callback) {
    OnBackButtonClicked->Subscribe(owner, std::move(callback));
  }
  static void Unsubscribe(const WeakOwner& owner) { OnBackButtonClicked->Unsubscribe(owner); }

 protected:
  void WhenAwake() override;
  void EachFrame() override;

 private:
  static inline AppLocal<Ref<EscapeButtonClickHandler>> _instance;

  float _frameCounter = 0;
};
