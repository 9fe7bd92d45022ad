#include "engine/text/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Schema.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/text/fonts/Utf8.h"
#include "engine/ui/events/Selection.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
/// In ems.
constexpr float kCaretWidth = 0.07F;

std::string WithoutLastCharacter(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  return text.empty() ? std::string() : EncodeUtf8(characters.substr(0, characters.size() - 1));
}

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
  schema.Base<Control>();
  schema.Field("label", &InputField::_label);
  schema.Field("placeholder", &InputField::_placeholder);
  schema.Field("text", &InputField::_text);
}

void InputField::SetText(std::string text) {
  _text = std::move(text);
  _lastTouched = Time::UnscaledNow();
  _label->SetText(_text);
  if (_placeholder) {
    _placeholder->SetActive(_text.empty());
  }
}

bool InputField::IsFocused() const {
  return Selection::Current() == &Owner() && IsInteractable();
}

void InputField::OnPointerDown(const PointerEvent& /*event*/) {
  _lastTouched = Time::UnscaledNow();
  Selection::Set(Owner());
}

void InputField::OnSelectedUpdate(NavigationEvent& event) {
  if (!IsInteractable()) {
    return;
  }
  event.used = true;
  std::string edited = _text;
  for (const char byte : Input::TypedText()) {
    edited = byte == '\b' ? WithoutLastCharacter(edited) : edited + byte;
  }
  if (edited != _text) {
    SetText(std::move(edited));
  }
}

void InputField::WhenAwake() {
  _label->SetRichText(false);
  _label->PreRender.Subscribe(this, &InputField::AddCaret);
  _label->PreRender.Subscribe(this, &InputField::ScrollToEnd);
  SetText(_text);
}

void InputField::AddCaret(TextLayout& layout) const {
  const bool lit = std::fmod(Time::UnscaledNow() - _lastTouched, kBlinkSeconds) < kBlinkSeconds / 2;
  if (!lit || !IsFocused()) {
    return;
  }
  const TextLine& line = layout.lines.back();
  const Vec2 middle(line.rightToLeft ? line.bounds.min.x : line.bounds.max.x,
                    line.bounds.Centre().y);
  const Vec2 size = Vec2(kCaretWidth, 1) * layout.fontSize;
  CharacterQuad& caret = layout.quads.emplace_back();
  caret.vertices = CharacterQuad::CornersOf(Rect::Around(middle, size));
  caret.colors.fill(_label->GetColor());
}

void InputField::ScrollToEnd(TextLayout& layout) const {
  const float overflow = _label->GetRect().LocalRect().min.y - layout.lines.back().bounds.min.y;
  for (CharacterQuad& quad : layout.quads) {
    for (Vec2& vertex : quad.vertices) {
      vertex.y += std::max(overflow, 0.0F);
    }
  }
}

}  // namespace engine
