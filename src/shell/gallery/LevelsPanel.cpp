/*
 * Lays the world pages out in a row, fills them with level buttons, and moves the row so that the
 * chosen page comes to the middle. `_id` is the target: the start takes it from the current pack,
 * and the end of a drag sets it anew. Each frame then eases the content towards it, but not during
 * a drag, nor before the pages are all loaded.
 */
#include "shell/gallery/LevelsPanel.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/ui/widgets/ScrollArea.h"
#include "services/progress/Variables.h"

void WorldPanel::Describe(Schema<WorldPanel>& schema) {
  schema.Field("PackType", &WorldPanel::PackType);
  schema.Field("Target", &WorldPanel::Target);
  schema.Field("Position", &WorldPanel::Position);
  schema.Field("LevelPanelAsset", &WorldPanel::LevelPanelAsset);
}

void LevelsPanel::Describe(Schema<LevelsPanel>& schema) {
  schema.Field("_content", &LevelsPanel::_content);
  schema.Field("_panels", &LevelsPanel::_panels);
  schema.Field("_offset", &LevelsPanel::_offset);
  schema.Field("_gap", &LevelsPanel::_gap);
  schema.Field("_time", &LevelsPanel::_time);
  schema.Field("_minSpeed", &LevelsPanel::_minSpeed);
  schema.Field("OnDrag", &LevelsPanel::OnDrag);
}

void LevelsPanel::WhenStarted() {
  const auto forest = _panels.begin() + PageOf(PackType::Forest);
  // Moves the forest to the front and keeps the order of the rest: A, B, Forest, C becomes Forest,
  // A, B, C.
  std::rotate(_panels.begin(), forest, forest + 1);
  _contentProvider = AllServices::Single<IContentProvider>();
  // Looked up after the rotation, which changes the page numbers.
  _id = PageOf(*Variables::CurrentPack);
  LayOutPages();
  LoadContentAsync(DestroyToken());
}

void LevelsPanel::WhenResized() {
  // A resize can come before the start, when the pages are not yet in order; the provider is set
  // only there.
  if (_contentProvider) {
    LayOutPages();
  }
}

void LevelsPanel::WhenDestroyed() {
  if (_contentProvider) {
    // The level pictures load into this scope too, so their sprites are released along with the
    // panels.
    _contentProvider->ReleaseScope(ContentScope::LevelPanel);
  }
}

int LevelsPanel::PageOf(PackType pack) const {
  const auto found = std::ranges::find(_panels, pack, &WorldPanel::PackType);
  if (found == _panels.end()) {
    throw ContentError("The gallery has no page for the world " + EnumName(pack));
  }
  return static_cast<int>(found - _panels.begin());
}

int LevelsPanel::NearestPage() const {
  const auto distance = [](const WorldPanel& panel) {
    // World x 0 counts as the middle. Of two pages equally near, the first wins.
    return std::abs(panel.Target->Owner().Position().x);
  };
  return static_cast<int>(std::ranges::min_element(_panels, {}, distance) - _panels.begin());
}

float LevelsPanel::PlaceOf(int page) const {
  // With an offset of 1000 and a gap of 50, a width of 900 puts page 2 at 2000, as 950 is less
  // than 1000; a width of 1200 puts it at 2500.
  return static_cast<float>(page) * std::max(_offset, RectTransform::Of(Owner()).Width() + _gap);
}

void LevelsPanel::LayOutPages() {
  for (int page = 0; page < std::ssize(_panels); ++page) {
    const WorldPanel& panel = _panels[page];
    panel.Target->SetAnchoredPosition({PlaceOf(page), 0});
    panel.Position->SetAnchoredPosition({PlaceOf(page), 0});
    panel.Target->Owner().SetActive(true);
  }
  // The content moves against the page's own place, which brings page `_id` to the middle without
  // easing.
  _content->SetAnchoredPosition({-PlaceOf(_id), 0});
}

Task<> LevelsPanel::LoadContentAsync(CancellationToken token) {
  // The current world is filled first, as it is the one on view. It is a copy, so it stays valid
  // across the waits.
  const WorldPanel first = _panels[_id];
  co_await NextFrame(token);
  co_await CreatePanelAsync(first, token);
  for (const WorldPanel& panel : _panels) {
    if (panel.PackType != first.PackType) {
      co_await CreatePanelAsync(panel, token);
    }
  }
  _loaded = true;
}

Task<> LevelsPanel::CreatePanelAsync(WorldPanel panel, CancellationToken token) {
  const Ref<Template> levels = co_await _contentProvider->LoadAssetAsync(
      panel.LevelPanelAsset, ContentScope::LevelPanel, token);
  Instantiate(*levels, {.parent = panel.Position->Owner()});
}

void LevelsPanel::EachFrame() {
  if (_loaded && !_isScroll) {
    // The share of the remaining way for this frame: a `_time` of 10 and a frame of 0.02 s give
    // 0.2, which smoothstep turns into 0.104. From a product of 1 on, it arrives in one frame.
    const float share = glm::smoothstep(0.0F, 1.0F, _time * Time::Delta());
    _content->SetAnchoredPosition({Lerp(_content->AnchoredPosition().x, -PlaceOf(_id), share), 0});
  }
}

int LevelsPanel::PageAfterFling(int step) const {
  const int nearest = NearestPage();
  // The pages that the drag itself has carried past count towards those of a fling its own way,
  // so that a big quick sweep turns one page and not two.
  const int flung = _dragFrom + step;
  // From page 1 with a step of 1, a drag that already reached page 2 gives max(2, 2) = 2. A fling
  // back from there, with a step of -1, falls through to 2 - 1 = 1.
  if (step > 0 && nearest >= _dragFrom) {
    return std::max(nearest, flung);
  }
  if (step < 0 && nearest <= _dragFrom) {
    return std::min(nearest, flung);
  }
  return nearest + step;
}

void LevelsPanel::OnDragBegin(const PointerEvent& /*event*/) {
  _isScroll = true;
  // In the middle of a snap this is the page it was heading for, not the nearest one.
  _dragFrom = _id;
}

void LevelsPanel::OnDragEnd(const PointerEvent& /*event*/) {
  _isScroll = false;
  const Ref<ScrollArea> scrollRect = Owner().Find<ScrollArea>();
  const int speed = static_cast<int>(scrollRect->Velocity().x);
  // Content flung left has a negative speed but turns pages forward: -1200 at a `_minSpeed` of 500
  // gives 2, and -400 gives 0. A `_minSpeed` of 0 turns flings off and avoids dividing by zero.
  const int step = _minSpeed == 0 ? 0 : -speed / _minSpeed;
  if (step != 0) {
    OnDrag.Emit();
  }
  _id = std::clamp(PageAfterFling(step), 0, static_cast<int>(_panels.size()) - 1);
  // From here on the snap alone moves the pages.
  scrollRect->SetVelocity({});
}
