/*
 * Releases the active bundle first, then clears the bundle cache and deletes what the persistent
 * folder holds.
 */
#include "parents/bundles/ClearCache.h"

#include "engine/content/Schema.h"
#include "engine/net/BundleCache.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "parents/bundles/AssetBundleManager.h"

namespace CoreUtils {

void ClearCache::Describe(Schema<ClearCache>& schema) {
  schema.Action("OnButtonClicked", &ClearCache::OnButtonClicked);
}

void ClearCache::OnButtonClicked() {
  AssetBundleManager::UnloadActiveBundle();
  App::Get<BundleCache>().ClearAll();
  // The stored checksum list goes as well, so the next check finds nothing to compare with the
  // emptied cache.
  for (const Files::Path& entry : Files::List(AppFolders::PersistentData())) {
    Files::Delete(entry);
  }
}

}  // namespace CoreUtils
