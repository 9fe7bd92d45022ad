#pragma once

#include <array>
#include <vector>

#include "engine/Scripting.h"

namespace engine {
class Image;
}

/// The row of debug toggles, each with a lamp.
class Settings : public Component {
 public:
  static void Describe(Schema<Settings>& schema);

  void Click(int index) const;

  /// Repaints the lamps.
  void CheckBool() const;

  /// All off at launch, and never saved.
  static inline AppLocal<std::array<bool, 4>> Y;

 protected:
  void WhenStarted() override { CheckBool(); }

 private:
  std::vector<Ref<Image>> _indicator;
};

/// Hides its object, unless its debug toggle is on when it starts.
class DisableObject : public Component {
 public:
  static void Describe(Schema<DisableObject>& schema);

 protected:
  void WhenStarted() override;

 private:
  int _id = 0;
};
