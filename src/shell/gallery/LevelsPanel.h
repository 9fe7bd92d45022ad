#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/content/Event.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/RectTransform.h"
#include "services/content/IContentProvider.h"

/// One world's page of the gallery.
struct WorldPanel {
  static void Describe(Schema<WorldPanel>& schema);

  ::PackType PackType = ::PackType::Forest;
  Ref<RectTransform> Target;

  /// Holds the level buttons, in front of the page.
  Ref<RectTransform> Position;
  AssetReference<Template> LevelPanelAsset;
};

/// The gallery's pages, side by side in the scroll area of its object. It opens on the current
/// world, and comes to rest on a page after every drag: the faster the fling, the farther on.
class LevelsPanel : public Component, public IDragBegin, public IDragEnd, public IResizeListener {
 public:
  static void Describe(Schema<LevelsPanel>& schema);

  void OnDragBegin(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void WhenResized() override;

  /// Fires for a fling that is fast enough to turn a page.
  Event<> OnDrag;

 protected:
  void WhenStarted() override;
  void EachFrame() override;
  void WhenDestroyed() override;

 private:
  /// Throws when the world has no page.
  int PageOf(PackType pack) const;
  int NearestPage() const;
  /// `step` pages on from the page that the drag began on, or from the page nearest to the middle.
  int PageAfterFling(int step) const;
  float PlaceOf(int page) const;
  void LayOutPages();
  Task<> LoadContentAsync(CancellationToken token);
  Task<> CreatePanelAsync(WorldPanel panel, CancellationToken token);

  Ref<RectTransform> _content;

  /// From the start on in the order of the pages, with the forest first.
  std::vector<WorldPanel> _panels;

  /// Units between the centres of pages. On a screen that is too wide for that, pages are `_gap`
  /// apart.
  float _offset = 0;
  float _gap = 0;

  /// How quickly it snaps, per second.
  float _time = 0;

  /// Units per second of a fling, for each page that it turns.
  int _minSpeed = 0;

  Ref<IContentProvider> _contentProvider;

  /// The page that it rests on, or is on its way to.
  int _id = 0;
  int _dragFrom = 0;
  bool _isScroll = false;
  bool _loaded = false;
};
