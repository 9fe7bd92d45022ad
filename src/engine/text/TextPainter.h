#pragma once

#include "engine/core/Ref.h"

namespace engine {

class DrawList;
class TextMaterial;
struct TextLayout;

/// Draws the quads of a layout, over the shadow and outline of `material` when there is one.
void PaintText(DrawList& list, const TextLayout& layout, const Ref<TextMaterial>& material,
               float alpha);

}  // namespace engine
