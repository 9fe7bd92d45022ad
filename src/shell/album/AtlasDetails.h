#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/content/Event.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Kelvora::Trekko::Sounds {
class AudioWorld;
}

class AtlasBigCardsPanel;

/// Flies the newly earned pieces onto their cards, one a second, and saves each as shown.
class AtlasDetails : public Component {
 public:
  static void Describe(Schema<AtlasDetails>& schema);

 protected:
  void WhenStarted() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

 private:
  void ScrollToCurrentCard() const;
  Task<> FlyIn(int count, CancellationToken token);
  Task<> Prepare(int piece, CancellationToken token);
  void Schedule(int index);
  void LandNext();
  void Flash(const Image& element) const;

  /// The gallery's scrolling content.
  Ref<RectTransform> _contentRect;
  Ref<AtlasBigCardsPanel> _bigCard;
  /// The flash where a piece sets off.
  Ref<RectTransform> _dinamicImage;
  Event<> _onAllLanded;

  Ref<Kelvora::Trekko::Sounds::AudioWorld> _audioWorld;
  Sequence _seq;
  /// The piece on its way to its place, which the sequence does not hold, as it starts later.
  Tween _flight;
  std::vector<Ref<Image>> _elements;
  std::vector<Ref<Sprite>> _loadedSprites;
  /// The element that lands next.
  int _cycle = 0;
};
