#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vectors.h"
#include "engine/graphics/Material.h"

namespace engine {

class DrawList;

/// Back to front.
enum class SortingLayer : std::uint8_t { Background, Default, Gameplay, Foreground, Interface };

/// A component that draws while it is enabled. Renderers are drawn by sorting layer, then by
/// sorting order, then the greatest z first, and then in the order in which they were made.
class Renderer : public Component {
 public:
  /// `sortingLayer`, `sortingOrder` and `material`.
  static void Describe(Schema<Renderer>& schema);

  SortingLayer GetSortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  /// Empty for the plain look.
  const Ref<Material>& GetMaterial() const { return _material; }
  void SetMaterial(Ref<Material> material) { _material = std::move(material); }

  /// What it covers, in its object's space. Empty when that is not known; it is then never culled
  /// as a whole, although each of its shapes still is.
  virtual Rect LocalBounds() const { return {}; }
  /// The same in the world.
  Rect Bounds() const;

  /// An overlay's world is the screen's pixels. It lies above all else and needs no camera.
  virtual bool IsOverlay() const { return false; }
  bool IsDrawnBefore(const Renderer& other) const { return SortKey() < other.SortKey(); }

 protected:
  Renderer();

  /// The list has the object's transform and the material set. Nothing need be put back.
  virtual void Draw(DrawList& list) = 0;

  /// A subclass that overrides one of these calls it too.
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class Stage;

  struct Key {
    bool isOverlay = false;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;
    std::uint64_t serial = 0;

    auto operator<=>(const Key&) const = default;
  };

  Key SortKey() const;

  SortingLayer _sortingLayer = SortingLayer::Default;
  int _sortingOrder = 0;
  Ref<Material> _material;
  std::uint64_t _serial;
};

}  // namespace engine
