#pragma once

#include <optional>

#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

/// What happens when the edge of scrolled content comes into view.
enum class ScrollLimit : std::uint8_t { Elastic, Clamped, None };

/// Lets a finger drag its content behind a viewport, and lets the content glide on afterwards.
class ScrollArea : public Component,
                   public IDragPrepare,
                   public IDragBegin,
                   public IDrag,
                   public IDragEnd {
 public:
  static void Describe(Schema<ScrollArea>& schema);

  const Ref<RectTransform>& Content() const { return _content; }
  void SetContent(Ref<RectTransform> content);
  /// Its own rectangle, unless content names another.
  RectTransform& Viewport() const;

  bool ScrollsAlong(Axis axis) const { return axis == Axis::Horizontal ? _horizontal : _vertical; }
  void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
  void SetVertical(bool scrolls) { _vertical = scrolls; }

  /// Of the content, in units per second; also while it is dragged.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }

  void OnDragPrepare(PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 protected:
  void WhenAwake() override;
  void EachLateFrame() override;
  void WhenDisabled() override;

 private:
  struct Grip {
    int pointerId = 0;
    Vec2 pointerStart;
    Vec2 contentStart;
    Vec2 contentLastFrame;
  };

  /// The shift that would bring content at that anchored position back within its limits.
  Vec2 Correction(Vec2 position) const;
  void Glide(float seconds);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = false;
  bool _vertical = false;
  ScrollLimit _limit = ScrollLimit::Elastic;
  /// The part of its speed that gliding content still has after a second.
  float _inertia = 0.135F;
  /// Units per second: the fastest that it takes a finger to move, and so glides on. 0: no limit.
  float _maxSpeed = 0;
  Vec2 _velocity;
  std::optional<Grip> _grip;
};

}  // namespace engine
