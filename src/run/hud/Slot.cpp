/*
 * Loads the world's panel picture and then the level's slot template, which goes below the same
 * object. A slot's component hands its pictures to the progress bar.
 */
#include "run/hud/Slot.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/ui/widgets/Image.h"
#include "run/hud/ProgressBar.h"
#include "services/content/IContentProvider.h"

void Slot::Describe(Schema<Slot>& schema) {
  schema.Field("_items", &Slot::_items);
}

// Needs a `ProgressBar` that has already set `Instance` in its `WhenAwake`. The whole list is
// replaced, not added to.
void Slot::WhenStarted() {
  ProgressBar::Instance->RecueilliItems = _items;
}

Task<> SlotLoader::LoadAsync(CancellationToken token) {
  const auto content = AllServices::Single<IContentProvider>();
  const Ref<Sprite> panel = co_await content->LoadAssetAsync(content->GetWorldConfig()->ItemsPanel,
                                                             ContentScope::World, token);
  // Set before the slots are requested, so the panel shows while they still load.
  Owner().Find<Image>()->SetSprite(panel);

  const Ref<Template> slots = co_await content->LoadAssetAsync(content->GetLevelData().SlotItems,
                                                               ContentScope::World, token);
  Instantiate(*slots, {.parent = Owner()});
}
