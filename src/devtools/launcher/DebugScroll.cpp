/*
 * Keeps one scroll position, counted in entries, and lays a fixed set of item copies around it in
 * each frame. A drag moves the position directly; after it, Coast carries the position on and Snap
 * draws it to the nearest whole entry. The position itself is not wrapped and may grow or go below
 * zero, as the entry is wrapped only when its text is looked up. Until Configure has supplied
 * values, a frame does nothing.
 */
#include "devtools/launcher/DebugScroll.h"

#include <cmath>

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/ScrollArea.h"

namespace Kelvora::DebugTools {
namespace {

/// One beyond each rim, so that none appears in plain sight.
constexpr int kSpareItems = 2;

/// Entries per second.
constexpr float kFastestFling = 50;
// Between kStillSpeed and this speed, coasting and snapping both act in the same frame.
constexpr float kSnapBelowSpeed = 2;
constexpr float kStillSpeed = 0.01F;

constexpr float kSpeedLeftAfterSecond = 0.1F;
constexpr float kRestDistance = 0.001F;

}  // namespace

void DebugScroll::Describe(Schema<DebugScroll>& schema) {
  schema.Field("_scrollRect", &DebugScroll::_scrollRect);
  schema.Field("_content", &DebugScroll::_content);
  schema.Field("_itemTemplate", &DebugScroll::_itemTemplate);
  schema.Field("_visibleItemCount", &DebugScroll::_visibleItemCount);
  schema.Field("_snapSpeed", &DebugScroll::_snapSpeed);
  schema.Field("_scaleMin", &DebugScroll::_scaleMin);
  schema.Field("_alphaMin", &DebugScroll::_alphaMin);
}

int DebugScroll::Wrap(int index, int count) {
  // The remainder of a negative index is not positive in C++, hence the added count: for -1 of 5
  // it is -1, then 4. For 7 of 5 it is 2, then 7, and the last remainder makes it 2 again.
  return count == 0 ? 0 : ((index % count) + count) % count;
}

void DebugScroll::Configure(std::vector<std::string> values) {
  _values = std::move(values);
  _currentScrollPos = 0;
  _velocity = 0;
  // Seven visible items make nine copies. A second call keeps the copies it finds and only
  // replaces the texts.
  while (std::ssize(_items) < _visibleItemCount + kSpareItems) {
    const Ref<GameObject> item = Instantiate(*_itemTemplate, {.parent = _content});
    // Switched on by hand, because WhenStarted switches the template off, perhaps before it is
    // copied.
    item->SetActive(true);
    _items.push_back(item);
  }
}

std::string DebugScroll::GetSelectedValue() const {
  return _values.empty() ? std::string() : ValueAt(RoundToInt(_currentScrollPos));
}

void DebugScroll::OnDragBegin(const PointerEvent& event) {
  _isDragging = true;
  _velocity = 0;
  _previousDragPos = ScreenToLocal(*_content, event.position).y;
}

void DebugScroll::OnDrag(const PointerEvent& event) {
  const float y = ScreenToLocal(*_content, event.position).y;
  // Dividing by the height turns distance into entries: a move of 50 at a height of 100 is half an
  // entry. ShowEntry places items by the same measure, so they keep up with the finger.
  _currentScrollPos += (y - _previousDragPos) / _itemHeight;
  _previousDragPos = y;
}

void DebugScroll::OnDragEnd(const PointerEvent& event) {
  _isDragging = false;
  // A frame without duration would divide by zero; the velocity then stays at the 0 that
  // OnDragBegin set.
  if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
    _velocity = Clamp(event.delta.y / _itemHeight / seconds, -kFastestFling, kFastestFling);
  }
}

void DebugScroll::WhenStarted() {
  if (_scrollRect) {
    // The wheel moves its items itself, so the scroll area must not move them too.
    _scrollRect->SetEnabled(false);
    _scrollRect->SetVelocity({});
  }
  _itemHeight = RectTransform::Of(*_itemTemplate).Height();
  _itemTemplate->SetActive(false);
  _containerHalfHeight = _itemHeight * static_cast<float>(_visibleItemCount) / 2;
}

void DebugScroll::EachFrame() {
  if (_values.empty()) {
    return;
  }
  if (!_isDragging) {
    Coast(Time::UnscaledDelta());
    Snap(Time::UnscaledDelta());
  }
  // With nine items and a position of 4.3, this starts at 4 - 4 = 0 and shows entries 0 to 8, with
  // 4 in the middle.
  int entry = RoundToInt(_currentScrollPos) - (static_cast<int>(_items.size()) / 2);
  for (const Ref<GameObject>& item : _items) {
    ShowEntry(*item, entry++);
  }
}

const std::string& DebugScroll::ValueAt(int entry) const {
  return _values.at(Wrap(entry, static_cast<int>(_values.size())));
}

void DebugScroll::Coast(float seconds) {
  if (std::abs(_velocity) > kStillSpeed) {
    _currentScrollPos += _velocity * seconds;
    // The power makes the slowdown independent of the frame rate: half a second leaves about 0.32
    // of the speed, in however many steps.
    _velocity *= std::pow(kSpeedLeftAfterSecond, seconds);
  }
}

void DebugScroll::Snap(float seconds) {
  if (std::abs(_velocity) >= kSnapBelowSpeed) {
    return;
  }
  const auto target = static_cast<float>(RoundToInt(_currentScrollPos));
  // At 60 frames per second and a snap speed of 10, each frame covers about a sixth of what
  // remains. That alone only comes closer, so the last bit is set outright below.
  _currentScrollPos = Lerp(_currentScrollPos, target, seconds * _snapSpeed);
  if (std::abs(_currentScrollPos - target) < kRestDistance) {
    _currentScrollPos = target;
    _velocity = 0;
  }
}

void DebugScroll::ShowEntry(GameObject& item, int entry) const {
  // Higher entries lie further down: at position 4, entry 5 sits one height below the middle.
  const float y = (_currentScrollPos - static_cast<float>(entry)) * _itemHeight;
  RectTransform::Of(item).SetAnchoredPosition({0, y});
  if (const Ref<Text> label = item.FindInChildren<Text>()) {
    // 0 in the middle and 1 at the rim. With the defaults, an item halfway, at 175 of 350, gets a
    // scale of 0.8 and an alpha of 0.65.
    const float towardsRim = std::abs(y) / _containerHalfHeight;
    item.SetLocalScale(Vec3(Lerp(1.0F, _scaleMin, towardsRim)));
    label->SetText(ValueAt(entry));
    label->SetAlpha(Lerp(1.0F, _alphaMin, towardsRim));
  }
}

}  // namespace Kelvora::DebugTools
