#pragma once

#include <string>

#include "support/TestApp.h"

/// A mini-game with what the run gives it: a camera, touches, the sounds and the run's
/// hub.
class Rehearsal : public TestApp {
 public:
  /// `game` is the address of a template, or a template written out as one mapping.
  Rehearsal(const std::string& world, const std::string& game, AppOptions options = {});

  GameObject& Root() const { return *_root; }
  bool IsRecorded() const;
  int TimesEnded() const { return _timesEnded; }

  /// Active or not.
  Ref<GameObject> Named(const std::string& name) const;

  template <class T>
  T& Part(const std::string& name) const {
    return *Named(name)->Find<T>();
  }

  /// Drags an object to the other's place, and holds it there for a moment.
  void Carry(const std::string& item, const std::string& place);

 private:
  Ref<GameObject> _root;
  int _timesEnded = 0;
};
