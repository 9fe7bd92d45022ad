/*
 * Keeps the experiment's status in the app preferences under its member name, so renaming a member
 * would make installs that stored the old name read as Fail.
 */
#include "analytics/experiments/ABTestStatus.h"

#include "engine/core/Enum.h"
#include "foundations/preferences/AppPrefs.h"

namespace Kelvora::Experiments {

ABTestStatus StoredStatus(ABTestStatus fallback) {
  const std::string name = AppPrefs::GetString(AppSection::ABTest, AppStorageKey::MainABTestStatus,
                                               engine::EnumName(fallback));
  return engine::ParseEnum<ABTestStatus>(name).value_or(ABTestStatus::Fail);
}

void StoreStatus(ABTestStatus status) {
  AppPrefs::SetString(AppSection::ABTest, AppStorageKey::MainABTestStatus,
                      engine::EnumName(status));
}

}  // namespace Kelvora::Experiments
