#pragma once

#include <optional>
#include <string>

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

/// A full-screen picture, the child "Image", that fades over the scenes and outlives them.
class Curtain : public Component {
 public:
  enum class OriginColorToFade { Black, White, Custom };

  static void Describe(Schema<Curtain>& schema);

  /// The scene curtain is in a change, or the blinds are shown. The back key must not start another
  /// change then.
  static bool AnyChangeUnderWay();

  /// From 0, clear, to 1, covering.
  float Alpha() const;
  bool BlocksInput() const;

 protected:
  static Ref<GameObject> CreateFrom(const std::string& resource, std::string name);

  /// Takes its place above the scenes.
  void Hang(int sortingOrder);

  /// Empty when there is no such child.
  Ref<Image> Picture() const;
  void BlockInput(bool blocks) const;

  /// Makes it clear, and of that colour when it next shows; white when none is given.
  void ResetColor(std::optional<Color> color) const;

  /// An earlier fade keeps its time, but no longer has any effect.
  Tween FadeTo(float alpha, float seconds);

  /// Lets input through afterwards, unless another fade has taken over by then.
  Routine Open(float seconds);

 private:
  Color OriginColor() const;

  Color originColor = Color::Clear();
  OriginColorToFade originColorToFade = OriginColorToFade::Black;
  int _latestFade = 0;
};
