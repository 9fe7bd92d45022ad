/*
 * Makes sure that a chunk has both of its anchors: one that the content leaves empty is looked up
 * among the children by name, and a missing child raises a ContentError.
 */
#include "run/chunks/Chunk.h"

#include "engine/content/Schema.h"

namespace Kelvora::Trekko::LevelGeneration {
namespace {

Ref<GameObject> AnchorNamed(const GameObject& chunk, const std::string& name,
                            std::string_view misspelling) {
  // The correct spelling is tried first, so it wins if a chunk has both.
  for (const std::string_view candidate : {std::string_view(name), misspelling}) {
    if (const Ref<GameObject> anchor = chunk.FindChild(candidate)) {
      return anchor;
    }
  }
  throw ContentError("a chunk needs an " + name);
}

}  // namespace

void Chunk::Describe(Schema<Chunk>& schema) {
  schema.Field("AnchorStart", &Chunk::AnchorStart);
  schema.Field("AnchorEnd", &Chunk::AnchorEnd);
  // This check also fills in the fields, so it does more than validate.
  schema.Check(&Chunk::FindAnchors);
}

void Chunk::FindAnchors() {
  if (!AnchorStart) {
    AnchorStart = AnchorNamed(Owner(), "AnchorStart", "AcnhorStart");
  }
  if (!AnchorEnd) {
    AnchorEnd = AnchorNamed(Owner(), "AnchorEnd", "AcnhorEnd");
  }
}

}  // namespace Kelvora::Trekko::LevelGeneration
