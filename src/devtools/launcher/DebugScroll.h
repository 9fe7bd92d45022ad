#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"
#include "engine/ui/events/Handlers.h"

namespace engine {
class ScrollArea;
}

namespace Kelvora::DebugTools {

/// A wheel of texts that repeats endlessly, and comes to rest with one of them in the middle.
class DebugScroll : public Component, public IDragBegin, public IDrag, public IDragEnd {
 public:
  static void Describe(Schema<DebugScroll>& schema);

  /// `index` brought into 0 to `count` - 1; 0 when there is no such range.
  static int Wrap(int index, int count);

  /// Starts at the first of them.
  void Configure(std::vector<std::string> values);

  /// The text nearest to the middle; empty when there are none.
  std::string GetSelectedValue() const;

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  const std::string& ValueAt(int entry) const;
  void Coast(float seconds);
  void Snap(float seconds);
  void ShowEntry(GameObject& item, int entry) const;

  Ref<ScrollArea> _scrollRect;
  Ref<GameObject> _content;
  Ref<GameObject> _itemTemplate;
  int _visibleItemCount = 7;

  /// The share of the remaining way that a snap covers per second.
  float _snapSpeed = 10;

  /// Of an entry at the rim.
  float _scaleMin = 0.6F;
  float _alphaMin = 0.3F;
  float _itemHeight = 100;

  std::vector<Ref<GameObject>> _items;
  std::vector<std::string> _values;

  /// In entries, and entries per second.
  float _currentScrollPos = 0;
  float _velocity = 0;

  bool _isDragging = false;
  float _previousDragPos = 0;
  float _containerHalfHeight = 0;
};

}  // namespace Kelvora::DebugTools
