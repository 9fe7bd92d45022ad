/*
 * Registers the types of the shelf, the update prompt and the bundles with the content system.
 * Each helper opens the one namespace that its types share, and AddStoreTypes runs all three.
 */
#include "parents/StoreTypes.h"

#include "engine/content/Types.h"
#include "parents/bundles/AssetBundleManager.h"
#include "parents/bundles/ClearCache.h"
#include "parents/bundles/MenuItemController.h"
#include "parents/catalogue/ShelfConfig.h"
#include "parents/catalogue/ShelfData.h"
#include "parents/shelf/ShelfCanvasController.h"
#include "parents/shelf/ShelfForParents.h"
#include "parents/shelf/ShelfItem.h"
#include "parents/shelf/ShelfScene.h"
#include "parents/storesheet/AppStoreHandler.h"
#include "parents/update/HorizontalRectShrinker.h"
#include "parents/update/UpdateAppPopupView.h"
#include "parents/update/UpdateAppScope.h"

namespace {

void AddShelfTypes() {
  using namespace Kelvora::MoreApps;
  Types::Add<ShelfCanvasController>();
  Types::Add<ShelfConfig>();
  Types::Add<ShelfData>();
  Types::Add<ShelfForParents>();
  Types::Add<ShelfItem>();
  // The only type here that is registered with an explicit name, so renaming the class does not
  // change this string.
  Types::Add<ShelfItemText>("ShelfItemText");
  Types::Add<ShelfScene>();
  Types::Add<ShelfSceneController>();
  // Written out in full because it lives outside the namespace opened above.
  Types::Add<Kelvora::NativeStore::ReceiverAnswerFromAppStore>();
}

void AddUpdateTypes() {
  using namespace Kelvora::UpdateApp;
  Types::Add<HorizontalRectShrinker>();
  Types::Add<RectMaxSizeSetter>();
  Types::Add<UpdateAppData>();
  Types::Add<UpdateAppPopupView>();
  Types::Add<UpdateAppScope>();
}

void AddBundleTypes() {
  using namespace CoreUtils;
  Types::Add<AssetBundleManager>();
  Types::Add<BundlesController>();
  Types::Add<ClearCache>();
  Types::Add<MenuItemController>();
}

}  // namespace

// The helpers are local to this source file, so a new one takes effect only when it is called from
// here.
void AddStoreTypes() {
  AddShelfTypes();
  AddUpdateTypes();
  AddBundleTypes();
}
