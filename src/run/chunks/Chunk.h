#pragma once

#include "engine/Scripting.h"

namespace Kelvora::Trekko::LevelGeneration {

/// The root of a piece of track, which knows where the road enters and leaves it.
class Chunk : public Component {
 public:
  static void Describe(Schema<Chunk>& schema);

  /// When the content leaves them out, they are the children of the same names.
  Ref<GameObject> AnchorStart;
  Ref<GameObject> AnchorEnd;

 private:
  void FindAnchors();
};

}  // namespace Kelvora::Trekko::LevelGeneration

using Kelvora::Trekko::LevelGeneration::Chunk;
