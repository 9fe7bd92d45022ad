/*
 * Asks the platform anew for the App Set ID instead of reading the one kept for a variant, so it
 * does not need AppSetIdManager::Initialize first.
 */
#include "analytics/vendor/AppSetIdUsageExample.h"

#include "analytics/vendor/AppSetIdManager.h"

namespace Services::Analytics::AppSetID {

using Kelvora::MMP::AppSetIdManager;

Task<> AppSetIdUsageExample::LogAppSetId() {
  try {
    const AppSetIdManager::Id id = co_await AppSetIdManager::GetAppSetIdAsync();
    Log::Info(id ? "Got App Set ID: " + *id : "Failed to get App Set ID");
  } catch (const std::exception& error) {
    Log::Error("Error getting App Set ID: {}", error.what());
  }
}

}  // namespace Services::Analytics::AppSetID
