#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/layout/Alignment.h"

namespace engine {

template <class T>
struct Codec;

/// For a component that wants to know when the rectangle of its object changes size.
class IResizeListener {
 public:
  virtual ~IResizeListener() = default;
  /// Only while the component is active and enabled.
  virtual void WhenResized() = 0;
};

/// Gives an object a rectangle, held by anchors to the rectangle of its parent. The pivot is the
/// object's local position, so it may be moved through either this or the object.
///
/// Anchors and pivots are fractions from the bottom-left corner. All values are always up to date.
class RectTransform final : public Component {
 public:
  static void Describe(Schema<RectTransform>& schema);

  /// The object's rectangle, added if it has none.
  static RectTransform& Of(GameObject& object);

  /// In the object's own space, where the pivot is at zero.
  Rect LocalRect() const { return Rect::FromSize(-_pivot * _size, _size); }
  Rect WorldRect() const { return LocalRect().Transformed(Owner().LocalToWorld()); }

  Vec2 Size() const { return _size; }
  float Width() const { return _size.x; }
  float Height() const { return _size.y; }
  void SetSize(Vec2 size);
  void SetSize(Axis axis, float size);
  void SetWidth(float width) { SetSize(Axis::Horizontal, width); }
  void SetHeight(float height) { SetSize(Axis::Vertical, height); }

  /// Takes this size, unless content or code has given it one. Where only the width or only the
  /// height is given, the other may follow in proportion.
  void SuggestSize(Vec2 size, bool inProportion);

  /// The size beyond the distance between the anchors.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  /// The pivot's distance from the anchors.
  Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - _anchorPoint; }
  void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition(position + _anchorPoint); }
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  /// These keep the anchored position and the size delta.
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);

  /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
  Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// Covers the parent.
  void Stretch();

  /// Anchors it to the parent's left or top edge, `inset` away from it.
  void PlaceFromEdge(Axis axis, float inset, float size);

  /// The parent's rectangle in the parent's space; a point when the parent has none.
  Rect ParentRect() const;

 protected:
  int ExecutionOrder() const override;
  void WhenCreated() override;
  void WhenParentChanged(bool keptWorldPlace) override;
  void WhenChildrenChanged() override;

 private:
  static constexpr float kDefaultSize = 100;

  void ReadAnchor(const Node& node);
  void ReadSize(Axis axis, float size);
  void ReadMargin(const Node& node);
  bool IsStretched(Axis axis) const { return Along(_anchorMin, axis) != Along(_anchorMax, axis); }
  Vec2 AnchorPointIn(const Rect& parent) const;
  void Refresh();
  void RefreshChildren();
  void AnnounceResize();

  Vec2 _anchorMin{0.5F};
  Vec2 _anchorMax{0.5F};
  Vec2 _pivot{0.5F};
  Vec2 _sizeDelta{kDefaultSize};
  Vec2 _size{kDefaultSize};
  /// Where the anchors were in the parent's space when the local position was last adjusted.
  Vec2 _anchorPoint;
  Rect _rectKnownToChildren;
  bool _hasWidth = false;
  bool _hasHeight = false;
};

/// Content may refer to the rectangle of an object that does not spell one out.
template <>
struct Codec<Ref<RectTransform>> {
  static void Read(const Node& node, Ref<RectTransform>& value, ReadOrigin origin);
  static void Remap(Ref<RectTransform>& value, const CopyMap& map);
};

}  // namespace engine
