/*
 * Ranks the catalogue's apps that the device cannot open by a score, and moves points between them
 * as they are opened or passed over. GetTopNotInstalledApps rebuilds `notInstalledApps` from
 * `cloneApps`, and RecordInstalls and RivalCount read the result, so it has to run before them.
 * The lists share their entries, so a score set through one list shows in the others, while
 * Preferences carries it to later launches.
 */
#include "parents/catalogue/ShelfRotation.h"

#include <algorithm>

#include "engine/core/Letters.h"
#include "engine/storage/Preferences.h"
#include "foundations/native/MyNativeBindings.h"

namespace Kelvora::MoreApps {
namespace {

constexpr const char* keyScorePrefix = "score_";
constexpr int kInstalled = 1;
constexpr int kNotInstalled = 0;
constexpr int kTopScore = 100;
constexpr int kScoreStep = 5;
constexpr int kMostPoints = 1'000'000'000;
constexpr int kPointsForOpening = 3;
constexpr std::string_view kStoreCountry = "us";

std::string ScoreKey(const ShelfItemInfo& item) {
  return keyScorePrefix + item.bundleId;
}

// Clamping before the addition keeps the sum within an int: a stored 2,000,000,000 plus 3 becomes
// 1,000,000,003.
void AddScore(ShelfItemInfo& item, int points) {
  // The catalogue and the store may hold any number.
  item.score = std::clamp(item.score, -kMostPoints, kMostPoints) + points;
  Preferences::SetInt(ScoreKey(item), item.score);
}

std::shared_ptr<ShelfItemInfo> FindApp(const ShelfItems& items, const std::string& bundleId) {
  const auto found = std::ranges::find(items, bundleId, &ShelfItemInfo::bundleId);
  return found == items.end() ? nullptr : *found;
}

bool IsOfferedHere(const ShelfItemInfo& item) {
  return item.countries.empty() || std::ranges::any_of(item.countries, [](const auto& country) {
           return kStoreCountry.find(LowerCase(country)) != std::string_view::npos;
         });
}

}  // namespace

ShelfItems ShelfRotation::ShelfRotationLogic() {
  ShelfItems top = GetTopNotInstalledApps();
  // A change in what is installed starts the ranking afresh, so the list is built again from the
  // new scores. Until then `apps` still holds the previous offer, which both calls work on.
  if (RecordInstalls()) {
    ResetScores();
    top = GetTopNotInstalledApps();
  }
  apps = top;
  return top;
}

bool ShelfRotation::RecordInstalls() {
  bool changed = false;
  for (const auto& item : *apps) {
    const std::string key = "app_" + item->bundleId;
    const bool isInstalled = !FindApp(*notInstalledApps, item->bundleId);
    const int opposite = isInstalled ? kNotInstalled : kInstalled;
    // A missing key reads as the opposite state, so an app seen for the first time counts as a
    // change.
    if (Preferences::GetInt(key, opposite) == opposite) {
      Preferences::SetInt(key, isInstalled ? kInstalled : kNotInstalled);
      changed = true;
    }
  }
  return changed;
}

ShelfItems ShelfRotation::GetTopNotInstalledApps() {
  notInstalledApps = *cloneApps;
  std::erase_if(*notInstalledApps, [](const auto& item) { return IsInstalled(*item); });
  for (const auto& item : *notInstalledApps) {
    item->score = Preferences::GetInt(ScoreKey(*item), item->score);
  }
  ShelfItems top = SortAppsByScore(*notInstalledApps);
  // The limit comes before the country filter: with a limit of 3 and one of those three not
  // offered here, 2 remain.
  if (_shelfConfig && _shelfConfig->EnableAppsLimit()) {
    top.resize(std::min<size_t>(top.size(), _shelfConfig->MaxAppsCount()));
  }
  return FilterAppsByStoreLocale(std::move(top));
}

ShelfItems ShelfRotation::SortAppsByScore(ShelfItems items) {
  // Apps with equal scores keep the catalogue's order.
  std::ranges::stable_sort(items, std::greater(), &ShelfItemInfo::score);
  return items;
}

ShelfItems ShelfRotation::FilterAppsByStoreLocale(ShelfItems items) {
  std::erase_if(items, [](const auto& item) { return !IsOfferedHere(*item); });
  return items;
}

void ShelfRotation::ResetScores() {
  for (const auto& item : *apps) {
    Preferences::DeleteKey(ScoreKey(*item));
  }
  int score = kTopScore;
  // Walking the catalogue gives its offered apps 100, 95, 90 and so on; these stay in the entries
  // until AddScore saves them.
  for (const auto& listed : *cloneApps) {
    if (const auto offered = FindApp(*apps, listed->bundleId)) {
      offered->score = score;
      score -= kScoreStep;
    }
  }
}

void ShelfRotation::OnNotInstalledAppHasOpened(const std::string& bundleId) {
  hasOpenedTheMarket = true;
  for (const auto& item : *apps) {
    // With four apps not installed, the opened one loses 9 points and the others gain 3 each.
    AddScore(*item, kPointsForOpening * (item->bundleId == bundleId ? -RivalCount() : 1));
  }
}

void ShelfRotation::OnCloseForParents(const std::string& bundleId) {
  OnShelfClosed->Emit();
  // An opening has already moved the points, so the close that follows it only clears the flag.
  if (std::exchange(*hasOpenedTheMarket, false)) {
    return;
  }
  for (const auto& item : *apps) {
    if (item->bundleId == bundleId) {
      AddScore(*item, -RivalCount());
    } else if (std::ranges::count(*notInstalledApps, item) > 0) {
      AddScore(*item, 1);
    }
  }
}

int ShelfRotation::RivalCount() {
  return notInstalledApps->empty() ? 1 : static_cast<int>(notInstalledApps->size()) - 1;
}

bool ShelfRotation::IsInstalled(const ShelfItemInfo& item) {
  return KXToolkitUtilities::NativeBindings::MyNativeBindings::CanOpenApplication(item.bundleId);
}

}  // namespace Kelvora::MoreApps
