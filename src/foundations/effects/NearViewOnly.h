#pragma once

#include "engine/Scripting.h"

/// Keeps a part of its object switched off while the object is far to the side of the view, so that
/// a long row of pictures costs only as much memory as the few that may soon be seen.
/// Let the part begin switched off, or its pictures are decoded all the same.
class NearViewOnly : public Component {
 public:
  static void Describe(Schema<NearViewOnly>& schema);

 protected:
  void EachLateFrame() override;

 private:
  Ref<GameObject> _part;

  /// From the middle of the view, in its widths.
  float _reach = 1.5F;
};
