#pragma once

#include <string>
#include <string_view>

#include "engine/ui/events/Handlers.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

class Text;
struct TextLayout;

/// A box that takes typing at its end, over several lines, from a tap on it until a tap elsewhere.
class InputField : public Control, public IPointerDown, public ISelectedUpdate {
 public:
  static void Describe(Schema<InputField>& schema);

  /// UTF-8.
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  bool IsFocused() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnSelectedUpdate(NavigationEvent& event) override;

 protected:
  void WhenAwake() override;

 private:
  void AddCaret(TextLayout& layout) const;
  void ScrollToEnd(TextLayout& layout) const;

  Ref<Text> _label;
  /// Shown while the field is empty.
  Ref<GameObject> _placeholder;
  std::string _text;
  /// Unscaled seconds. The caret blinks from then on, so it stays lit during typing.
  double _lastTouched = 0;
};

}  // namespace engine
