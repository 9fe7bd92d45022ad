#pragma once

#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/text/TextMaterial.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/layout/ShapedText.h"
#include "engine/text/layout/TextLayout.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

/// Shows words in any script within its rectangle, plain or with tags.
class Text : public Graphic, public ILayoutElement {
 public:
  static void Describe(Schema<Text>& schema);

  /// UTF-8, with its tags.
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  /// The default font unless another is set.
  Ref<Font> GetFont() const { return _font ? _font : Font::Default(); }
  void SetFont(const Ref<Font>& font);

  /// Empty for letters without outline or shadow.
  const Ref<TextMaterial>& GetTextMaterial() const { return _textMaterial; }
  void SetTextMaterial(Ref<TextMaterial> material) { _textMaterial = std::move(material); }

  const TextFormat& Format() const { return _format; }
  void SetFormat(const TextFormat& format);
  void SetFontSize(float size);
  void SetAlignment(Align alignment);

  /// Whether tags are read, or shown as they are.
  void SetRichText(bool richText);

  /// Whether right-to-left text is given as it is displayed, leftmost character first.
  void SetDisplayOrder(bool displayOrder);

  /// Texts of one group on one canvas share the smallest size that any of them shrinks to. Empty
  /// for a text that shrinks alone.
  const std::string& ShrinkGroup() const { return _shrinkGroup; }
  void SetShrinkGroup(std::string group);

  /// The size to which it would shrink in its rectangle on its own.
  float FittedFontSize();
  /// The size to which it would shrink on its own to keep its words whole at its width, however
  /// high it may grow.
  float FontSizeForWidth();

  /// The width needs no wrapping; the height holds the lines at the present width.
  float PreferredWidth();
  float PreferredHeight();

  /// Gives the rectangle the preferred width and height.
  void SetNativeSize();

  std::optional<TextLink> LinkAt(Vec2 screenPoint);

  /// The quads as they would be drawn now, after the listeners of `PreRender` have had them.
  const TextLayout& UpdateMesh();

  LayoutSize Measure(Axis axis) override;
  void Draw(DrawList& list, Color color) override;

  /// Fires before every drawing with a fresh layout, whose vertices and colours may be changed.
  Signal<TextLayout&> PreRender;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  template <class T>
  void SetShapingValue(T& member, T value);
  const ShapedText& Shaped();
  const TextLayout& Arranged();
  /// The size after shrinking, alone or with its group, measured by one of the two above.
  float SharedFontSize(float (Text::*fit)());

  std::string _text;
  Ref<Font> _font;
  Ref<TextMaterial> _textMaterial;
  TextFormat _format;
  bool _bold = true;
  bool _richText = true;
  bool _displayOrder = false;
  std::string _shrinkGroup;

  // Each stage is kept until something that it was made from changes.
  std::optional<ShapedText> _shaped;
  std::optional<TextLayout> _arranged;
  Rect _arrangedIn;
  float _arrangedAt = 0;
  struct Fit {
    Vec2 room;
    float fontSize = 0;
  };
  float FitInto(Vec2 room, std::optional<Fit>& cache);
  std::optional<Fit> _fitted;
  std::optional<Fit> _fittedToWidth;
  TextLayout _mesh;
};

}  // namespace engine
