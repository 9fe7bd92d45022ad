/*
 * Records the placement of rectangles and later writes it back to them in the order of saving, so
 * for a rectangle saved twice the later record wins.
 */
#include "parents/storesheet/RectsPositionSaver.h"

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/RectTransform.h"

namespace Kelvora::RectSaver {

void RectsPositionSaver::Save(RectTransform& rect) {
  _canvasProperties.emplace_back(
      rect, RectProperty{rect.Pivot(), rect.AnchoredPosition(), rect.AnchorMax(), rect.AnchorMin(),
                         rect.SizeDelta()});
}

Task<> RectsPositionSaver::RevertRects() {
  if (_canvasProperties.empty()) {
    co_return;
  }
  co_await NextFrame();
  co_await NextFrame();
  for (const auto& [rect, saved] : _canvasProperties) {
    // A rectangle may be gone by now; its entry is then passed over.
    if (rect) {
      rect->SetPivot(saved.pivot);
      rect->SetAnchors(saved.anchorMin, saved.anchorMax);
      rect->SetSizeDelta(saved.sizeDelta);
      rect->SetAnchoredPosition(saved.anchoredPosition);
    }
  }
  // Runs once, after the whole loop, so the layout sees all the restored values together.
  Layout::UpdateAll();
}

}  // namespace Kelvora::RectSaver
