/*
 * Moves the backdrop in proportion to how far the gallery has scrolled.
 */
#include "shell/album/AtlasBackground.h"

#include "engine/content/Schema.h"
#include "engine/ui/layout/RectTransform.h"

void AtlasBackground::Describe(Schema<AtlasBackground>& schema) {
  schema.Field("_scrollView", &AtlasBackground::_scrollView);
  schema.Field("_content", &AtlasBackground::_content);
}

void AtlasBackground::WhenStarted() {
  _rect = RectTransform::Of(Owner());
  // Kept because each later frame overwrites the position, and the shift must be reckoned from
  // where it began.
  _startPosition = _rect->AnchoredPosition();
}

// Measured anew in each frame, since a window can change its shape.
void AtlasBackground::EachLateFrame() {
  const Vec2 endPosition = _startPosition + Vec2(0, _rect->Height() - _scrollView->Height());
  const float scrollRange = _content->Height() - _scrollView->Height();
  // With rows 2500 high in a view of 1000 the range is 1500, so a scroll of 750 gives 0.5. A
  // backdrop 1400 high has then moved 200 of its spare 400.
  const float scrolled = InverseLerp(0, scrollRange, _content->AnchoredPosition().y);
  _rect->SetAnchoredPosition(Lerp(_startPosition, endPosition, scrolled));
}
