#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
}

class AtlasBigCard;

/// The album's view of one card at a time, which slides from card to card.
class AtlasBigCardsPanel : public Component {
 public:
  static void Describe(Schema<AtlasBigCardsPanel>& schema);

  /// A number beyond either end of the reachable cards comes round to the other end.
  void Open(int id);
  /// While pieces are waiting, opens the card of the next one instead.
  void OpenWithVerification(int id);
  void OpenNext(bool left);

  /// Where that piece, from 1 to 8, belongs on the shown card.
  Vec3 PlaceOf(int stage) const;
  /// That piece, from 1 to 8, lands on the shown card. After the last, the next card slides in.
  void SetItem(int stage);

  /// To the gallery.
  void Back();

  /// During a slide the buttons stay off, and its end decides.
  void ButtonsChange(bool isActive) const;

 private:
  void EndSlide();
  void SetButtons(bool isActive) const;

  Ref<GameObject> _smallCardsPanel;
  Ref<GameObject> _parent;
  std::vector<Ref<Button>> _buttons;

  Ref<AtlasBigCard> _content;
  /// The card that is being covered.
  Ref<AtlasBigCard> _oldContent;
  /// Where the next card starts.
  float _posX = 0;
  /// Seconds before the next slide.
  float _time = 0;
  /// How many cards can be reached.
  int _cards = 1;
  /// The number of the shown card.
  int _oldIdCard = 1;
  Tween _slide;
};
