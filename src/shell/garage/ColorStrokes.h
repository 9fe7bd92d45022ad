#pragma once

#include <vector>

#include "engine/Scripting.h"

namespace engine {
class Image;
}

/// Rings the chosen one of a vehicle's colour buttons, and saves the choice.
class ColorStrokes : public Component {
 public:
  static void Describe(Schema<ColorStrokes>& schema);

  /// The chosen button takes no more touches. A number that no button has chooses none.
  void Active(int number);

 protected:
  void WhenStarted() override;

 private:
  /// Of a normal ring, and of the chosen one.
  std::vector<Color> _colors;
  std::vector<Ref<Image>> _strokes;
  std::vector<Ref<Image>> _buttons;
  int _idTransport = 0;
};
