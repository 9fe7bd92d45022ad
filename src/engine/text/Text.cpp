#include "engine/text/Text.h"

#include <limits>

#include "engine/content/Schema.h"
#include "engine/core/App.h"
#include "engine/text/ShrinkGroups.h"
#include "engine/text/TextPainter.h"
#include "engine/text/layout/Direction.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasState.h"

namespace engine {

void Text::Describe(Schema<Text>& schema) {
  const auto formatKey = [&schema]<class T>(std::string name, T TextFormat::* member) {
    schema.Key(std::move(name), [member](Text& text, const Node& node) {
      text._format.*member = ReadValue<T>(node);
    });
  };
  schema.Base<Graphic>();
  schema.Field("text", &Text::_text);
  schema.Field("font", &Text::_font);
  schema.Field("textMaterial", &Text::_textMaterial);
  schema.Field("bold", &Text::_bold);
  schema.Field("richText", &Text::_richText);
  schema.Field("displayOrder", &Text::_displayOrder);
  schema.Field("shrinkGroup", &Text::_shrinkGroup);
  formatKey("fontSize", &TextFormat::fontSize);
  formatKey("alignment", &TextFormat::alignment);
  formatKey("wrap", &TextFormat::wrap);
  formatKey("shrinkToFit", &TextFormat::shrinkToFit);
  formatKey("minFontSize", &TextFormat::minFontSize);
  formatKey("lineSpacing", &TextFormat::lineSpacing);
  schema.Copied(&Text::_format);
  schema.Shorthand("text");
  schema.Action("SetText", &Text::SetText);
}

template <class T>
void Text::SetShapingValue(T& member, T value) {
  if (member != value) {
    member = std::move(value);
    _shaped.reset();
    _arranged.reset();
    _fitted.reset();
    _fittedToWidth.reset();
    MarkLayoutDirty();
  }
}

void Text::SetText(std::string text) {
  SetShapingValue(_text, std::move(text));
}

void Text::SetFont(const Ref<Font>& font) {
  SetShapingValue(_font, font);
}

void Text::SetRichText(bool richText) {
  SetShapingValue(_richText, richText);
}

void Text::SetDisplayOrder(bool displayOrder) {
  SetShapingValue(_displayOrder, displayOrder);
}

void Text::SetFormat(const TextFormat& format) {
  _format = format;
  _arranged.reset();
  _fitted.reset();
  _fittedToWidth.reset();
  MarkLayoutDirty();
}

void Text::SetFontSize(float size) {
  TextFormat format = _format;
  format.fontSize = size;
  SetFormat(format);
}

void Text::SetAlignment(Align alignment) {
  TextFormat format = _format;
  format.alignment = alignment;
  SetFormat(format);
}

void Text::SetShrinkGroup(std::string group) {
  if (IsActiveAndEnabled()) {
    App::Get<ShrinkGroups>().Leave(*this);
  }
  _shrinkGroup = std::move(group);
  if (IsActiveAndEnabled() && !_shrinkGroup.empty()) {
    App::Get<ShrinkGroups>().Join(*this);
  }
}

float Text::FitInto(Vec2 room, std::optional<Fit>& cache) {
  if (!cache || cache->room != room) {
    cache = Fit{.room = room, .fontSize = TextLayout::FittedSize(Shaped(), _format, room)};
  }
  return cache->fontSize;
}

float Text::FittedFontSize() {
  return FitInto(GetRect().LocalRect().Size(), _fitted);
}

float Text::FontSizeForWidth() {
  return FitInto({GetRect().Width(), std::numeric_limits<float>::infinity()}, _fittedToWidth);
}

void Text::WhenEnabled() {
  Graphic::WhenEnabled();
  if (!_shrinkGroup.empty()) {
    App::Get<ShrinkGroups>().Join(*this);
  }
}

void Text::WhenDisabled() {
  Graphic::WhenDisabled();
  if (!_shrinkGroup.empty()) {
    App::Get<ShrinkGroups>().Leave(*this);
  }
}

float Text::PreferredWidth() {
  return TextLayout::Measure(Shaped(), _format, std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeight() {
  // A text that must shrink to keep its words whole wants only the height of its smaller lines.
  TextFormat format = _format;
  format.fontSize = SharedFontSize(&Text::FontSizeForWidth);
  return TextLayout::Measure(Shaped(), format, GetRect().Width()).y;
}

void Text::SetNativeSize() {
  GetRect().SetWidth(PreferredWidth());
  GetRect().SetHeight(PreferredHeight());
}

std::optional<TextLink> Text::LinkAt(Vec2 screenPoint) {
  const Affine localToPicture = PictureToLocal(CanvasState::Of(Owner()).mirrored).Inverse();
  const Vec2 point = localToPicture.Point(ScreenToLocal(Owner(), screenPoint));
  for (const LinkArea& area : Arranged().linkAreas) {
    if (area.bounds.Contains(point)) {
      return Shaped().source.links[area.link];
    }
  }
  return std::nullopt;
}

const TextLayout& Text::UpdateMesh() {
  _mesh = Arranged();
  const std::vector<CharacterStyle>& styles = Shaped().source.styles;
  for (CharacterQuad& quad : _mesh.quads) {
    const CharacterStyle& style = styles[quad.character];
    const Color color = style.color.value_or(GetColor().WithAlpha(1));
    quad.colors.fill(color.WithAlpha(color.a * style.alpha));
  }
  PreRender.Emit(_mesh);
  return _mesh;
}

LayoutSize Text::Measure(Axis axis) {
  return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::Draw(DrawList& list, Color color) {
  PaintText(list, UpdateMesh(), _textMaterial, color.a);
}

const ShapedText& Text::Shaped() {
  if (!_shaped) {
    StyledText styled = _richText ? StyledText::FromMarkup(_text) : StyledText::FromPlain(_text);
    if (_displayOrder) {
      RestoreReadingOrder(styled);
    }
    const auto chooseFace = [this, font = GetFont()](char32_t character,
                                                     const CharacterStyle& style,
                                                     Typeface* previous) -> Typeface& {
      return font->FaceFor(character, _bold || style.bold, previous);
    };
    _shaped = ShapedText::Shape(std::move(styled), chooseFace);
  }
  return *_shaped;
}

float Text::SharedFontSize(float (Text::*fit)()) {
  if (_shrinkGroup.empty() || !IsActiveAndEnabled()) {
    return (this->*fit)();
  }
  return App::Get<ShrinkGroups>().SizeFor(*this, fit);
}

const TextLayout& Text::Arranged() {
  const Rect box = GetRect().LocalRect();
  const float size = SharedFontSize(&Text::FittedFontSize);
  if (!_arranged || box != _arrangedIn || size != _arrangedAt) {
    TextFormat format = _format;
    format.fontSize = size;
    _arranged = TextLayout::Arrange(Shaped(), format, box);
    _arrangedIn = box;
    _arrangedAt = size;
  }
  return *_arranged;
}

}  // namespace engine
