/*
 * Moves content behind a viewport, led by a pointer or by its own velocity. The start of a drag
 * records a grip, and drag events place the content relative to it. Each late frame measures the
 * velocity while there is a grip, and glides by that velocity when there is none. Both ways of
 * moving ask `Correction` how far the content is beyond its limits; the limit then decides whether
 * it springs back, stops dead or is left alone.
 */
#include "engine/ui/widgets/ScrollArea.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/Schema.h"
#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Image.h"

namespace engine {
namespace {

constexpr float kSpringSeconds = 0.1F;
/// The time over which the finger's speed is averaged.
constexpr float kSmoothingSeconds = 0.06F;
/// Units per second.
constexpr float kRestingSpeed = 2;
constexpr float kRestingDistance = 0.01F;
/// How much of the finger's movement the content follows just beyond its limit.
constexpr float kGive = 0.55F;

/// How far content gives when it is pulled `distance` too far: never as much as the view's length.
float Stretched(float distance, float viewLength) {
  // Pulling 100 too far in a view of 400 gives 55 / (1 + 55 / 400), about 48, and larger distances
  // approach 400. The sign of the distance is kept, and the lower bound of 1 prevents a division
  // by zero in a view without length.
  return distance * kGive / (1 + std::abs(distance) * kGive / std::max(viewLength, 1.0F));
}

}  // namespace

void ScrollArea::Describe(Schema<ScrollArea>& schema) {
  schema.Field("content", &ScrollArea::_content);
  schema.Field("viewport", &ScrollArea::_viewport);
  schema.Field("horizontal", &ScrollArea::_horizontal);
  schema.Field("vertical", &ScrollArea::_vertical);
  schema.Field("limit", &ScrollArea::_limit);
  schema.Field("inertia", &ScrollArea::_inertia);
  schema.Field("maxSpeed", &ScrollArea::_maxSpeed);
}

void ScrollArea::SetContent(Ref<RectTransform> content) {
  _content = std::move(content);
  _velocity = {};
  // The grip holds positions of the previous content, which would make the new one jump.
  _grip.reset();
}

RectTransform& ScrollArea::Viewport() const {
  return _viewport ? *_viewport : RectTransform::Of(Owner());
}

void ScrollArea::OnDragPrepare(PointerEvent& /*event*/) {
  _velocity = {};
}

void ScrollArea::OnDragBegin(const PointerEvent& event) {
  if (_content) {
    const Vec2 position = _content->AnchoredPosition();
    // The pointer's place before this event's movement, so that this first movement counts towards
    // the drag.
    const Vec2 pointer = ScreenToLocal(Viewport().Owner(), event.position - event.delta);
    _grip = Grip{event.pointerId, pointer, position, position};
  }
}

void ScrollArea::OnDrag(const PointerEvent& event) {
  if (!_content || !_grip || _grip->pointerId != event.pointerId) {
    return;
  }
  const Vec2 pointer = ScreenToLocal(Viewport().Owner(), event.position);
  // Measured from the start of the drag and not added up event by event, so content that was held
  // at a limit meets the finger again at the same spot.
  const Vec2 wanted = _grip->contentStart + pointer - _grip->pointerStart;
  const Vec2 correction = Correction(wanted);
  Vec2 position = _content->AnchoredPosition();
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    if (!ScrollsAlong(axis)) {
      continue;
    }
    // This is the place at the limit. Elastic content then goes past it by the stretched distance:
    // 100 too far gives a correction of -100, and subtracting about -48 leaves it 48 beyond in a
    // view of 400.
    Along(position, axis) = Along(wanted + correction, axis);
    if (_limit == ScrollLimit::Elastic) {
      Along(position, axis) -= Stretched(Along(correction, axis), Along(Viewport().Size(), axis));
    }
  }
  _content->SetAnchoredPosition(position);
}

void ScrollArea::OnDragEnd(const PointerEvent& event) {
  // Another finger that lifts must not release the one that holds the content.
  if (_grip && _grip->pointerId == event.pointerId) {
    _grip.reset();
  }
}

void ScrollArea::WhenAwake() {
  // The gaps in the content must catch the finger too.
  if (!Owner().Find<Graphic>()) {
    Owner().Add<Image>()->SetColor(Color::Clear());
  }
}

void ScrollArea::EachLateFrame() {
  const float seconds = Time::UnscaledDelta();
  // The velocity below is divided by this time, so a frame without duration is skipped.
  if (!_content || seconds <= 0) {
    return;
  }
  if (!_grip) {
    Glide(seconds);
    return;
  }
  const Vec2 position = _content->AnchoredPosition();
  // Stores this frame's position for the next frame while it hands back the last one.
  const Vec2 moved = position - std::exchange(_grip->contentLastFrame, position);
  // A frame of 0.015 seconds takes the velocity a quarter of the way to the newest speed. A finger
  // that rests before it lifts therefore lets the speed die down, and the content does not shoot
  // off.
  _velocity = Lerp(_velocity, moved / seconds, seconds / kSmoothingSeconds);
  if (_maxSpeed > 0) {
    _velocity = glm::clamp(_velocity, -_maxSpeed, _maxSpeed);
  }
}

void ScrollArea::WhenDisabled() {
  _grip.reset();
  _velocity = {};
}

Vec2 ScrollArea::Correction(Vec2 position) const {
  if (_limit == ScrollLimit::None) {
    return {};
  }
  const Rect view = Viewport().LocalRect();
  // Both rectangles must be in the viewport's space to be compared, as the content may have a
  // scale of its own.
  const Affine toView =
      Viewport().Owner().LocalToWorld().Inverse() * _content->Owner().LocalToWorld();
  const Rect content = _content->LocalRect().Transformed(toView);
  // Content that is smaller than the view rests where its pivot says.
  const Vec2 spare = glm::max(view.Size() - content.Size(), Vec2(0));
  // The content's edges as they would be at `position`, widened by the spare room. With a view 400
  // high, content 300 high and a vertical pivot of 1, all 100 spare units go below, so the content
  // rests at the top.
  const Vec2 min =
      content.min + position - _content->AnchoredPosition() - spare * _content->Pivot();
  const Vec2 max = min + content.Size() + spare;
  // The widened content is at least as large as the view, so at most one of the two terms is not
  // zero on each axis.
  const Vec2 shift = glm::min(view.min - min, Vec2(0)) + glm::max(view.max - max, Vec2(0));
  // A list that has stopped scrolling because it now fits must still come back into view.
  const bool isColumn = !_horizontal;
  return {isColumn ? 0 : shift.x, isColumn || _vertical ? shift.y : 0};
}

void ScrollArea::Glide(float seconds) {
  Vec2 position = _content->AnchoredPosition();
  const Vec2 correction = Correction(position);
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    float& place = Along(position, axis);
    float& speed = Along(_velocity, axis);
    const float excess = Along(correction, axis);
    if (_limit == ScrollLimit::Elastic && std::abs(excess) > kRestingDistance) {
      // The spring also updates the speed through its reference, so a fast glide runs past the
      // limit and is drawn back without a jolt.
      place = SmoothDamp(place, place + excess, speed, kSpringSeconds, seconds);
    } else {
      // The power makes the loss independent of the frame rate: with 0.135, a speed of 1000 is
      // down to 135 after one second, however many frames that took.
      speed *= std::pow(_inertia, seconds);
      speed = std::abs(speed) < kRestingSpeed ? 0 : speed;
      place += speed * seconds;
    }
  }
  if (_limit == ScrollLimit::Clamped) {
    // Asked again because the glide above has changed the position since the first correction.
    position += Correction(position);
  }
  if (position != _content->AnchoredPosition()) {
    _content->SetAnchoredPosition(position);
  }
}

}  // namespace engine
