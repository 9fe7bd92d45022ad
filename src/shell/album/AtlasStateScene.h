#pragma once

#include "engine/Scripting.h"

class AtlasBigCardsPanel;

/// Opens the album on its gallery, or on the card that gets the next new piece, and leads back.
class AtlasStateScene : public Component {
 public:
  static void Describe(Schema<AtlasStateScene>& schema);

  /// From a card to the gallery; from the gallery, or while pieces are waiting, out of the album.
  void Back() const;

 protected:
  void WhenAwake() override;
  void WhenStarted() override;

 private:
  Ref<GameObject> _smallCardsPanel;
  Ref<AtlasBigCardsPanel> _bigCardsPanel;
  /// Switches itself off with each press.
  Ref<GameObject> _systemBack;
};
