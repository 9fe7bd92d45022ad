#include "engine/text/ShrinkGroups.h"

#include <algorithm>

#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"

namespace engine {

void ShrinkGroups::Join(Text& text) {
  std::erase_if(_members, [](const Ref<Text>& member) { return !member; });
  if (std::ranges::find(_members, &text) == _members.end()) {
    _members.emplace_back(&text);
  }
}

void ShrinkGroups::Leave(Text& text) {
  std::erase(_members, &text);
}

float ShrinkGroups::SizeFor(Text& text, float (Text::*fit)()) {
  float size = (text.*fit)();
  const Ref<Canvas> canvas = Canvas::RootOf(text.Owner());
  for (const Ref<Text>& member : _members) {
    Text* other = member.Get();
    if (other != nullptr && other != &text && other->IsActiveAndEnabled() &&
        other->ShrinkGroup() == text.ShrinkGroup() && Canvas::RootOf(other->Owner()) == canvas) {
      size = std::min(size, (other->*fit)());
    }
  }
  return size;
}

}  // namespace engine
