#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Text;

/// The texts that shrink together: those that name one `shrinkGroup` and are shown on one canvas
/// take the smallest size to which any of them must shrink, so that texts side by side, such as
/// the cards of a row, have one size of type.
class ShrinkGroups : public Object {
 public:
  void Join(Text& text);
  void Leave(Text& text);

  /// The smallest that `fit` gives for a member and the others of its group.
  float SizeFor(Text& text, float (Text::*fit)());

 private:
  std::vector<Ref<Text>> _members;
};

}  // namespace engine
