/*
 * Keeps the set of renderers and turns it into one ordered draw list. Compose picks those that can
 * be seen, sorts them by key and lets each record itself into the list. Capture composes a list of
 * its own and passes it to the display.
 */
#include "engine/graphics/Stage.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"

namespace engine {

void Stage::Compose(DrawList& list) {
  const Ref<Camera> camera = Camera::Main();
  const Rect view = camera ? camera->View() : Rect();
  const Affine worldToScreen = camera ? camera->WorldToScreen() : Affine();

  using Entry = std::pair<Renderer::Key, Ref<Renderer>>;
  std::vector<Entry> seen;
  for (const Ref<Renderer>& renderer : App::Get<Stage>()._renderers) {
    // Empty local bounds count as in view, so a renderer that can't tell its extent is still
    // drawn.
    const auto isInView = [&] {
      return renderer->LocalBounds().IsEmpty() || renderer->Bounds().Overlaps(view);
    };
    // The null test must stay first, because isInView dereferences the renderer. Overlays skip the
    // view test and are drawn even without a camera.
    if (renderer && (renderer->IsOverlay() || (camera && isInView()))) {
      seen.emplace_back(renderer->SortKey(), renderer);
    }
  }
  std::ranges::sort(seen, std::less(), &Entry::first);

  list.Begin(Screen::Size(), camera ? camera->Background() : Color::Black());
  // Drawing walks the copied entries, so a Draw that adds or removes renderers can't upset the
  // loop over the set.
  for (const Entry& entry : seen) {
    Guarded([&] {
      Renderer& renderer = *entry.second;
      list.SetView(entry.first.isOverlay ? Affine() : worldToScreen);
      list.SetTransform(renderer.Owner().LocalToWorld());
      list.SetMaterial(renderer.GetMaterial());
      renderer.Draw(list);
    });
  }
  list.Finish();
}

Bitmap Stage::Capture() {
  auto* display = App::Find<Display>();
  if (display == nullptr) {
    return {};
  }
  DrawList list;
  Compose(list);
  return display->Capture(list);
}

void Stage::Add(Renderer& renderer) {
  _renderers.emplace(renderer);
}

void Stage::Remove(Renderer& renderer) {
  _renderers.erase(renderer);
}

}  // namespace engine
