/*
 * Registers the analytics components and data assets in the engine's type table, so that content
 * can refer to them. Plain classes are added without a name of their own, while the holder
 * templates, which exist once per variant, pass through one helper that names each instantiation.
 * A class that is missing here is not registered by this function.
 */
#include "analytics/AnalyticsTypes.h"

#include <string>

#include "analytics/attribution/SceneAdAttributionTokenService.h"
#include "analytics/experiments/ABTestFirebaseUserPropertySetter.h"
#include "analytics/experiments/GameAbTestService.h"
#include "analytics/observers/SceneForParentsObserver.h"
#include "analytics/observers/SceneShelfClickObserver.h"
#include "analytics/reporters/FirebaseSetup.h"
#include "analytics/reporters/GameplayAnalytic.h"
#include "analytics/reporters/GarageAnalytic.h"
#include "analytics/reporters/SceneAnalyticsService.h"
#include "analytics/sender/MMPAnalyticService.h"
#include "analytics/vendor/AppSetIdUsageExample.h"
#include "engine/content/Types.h"

namespace {

namespace mmp = Kelvora::MMP;

// The prefix keeps the two instantiations of one template apart: an empty prefix gives
// "SceneAnalyticsSender", and "Toolkit" gives "ToolkitSceneAnalyticsSender". Content knows the
// holders by these texts, so changing one cuts off the content that uses it.
template <mmp::Variant kVariant>
void AddHolders(const std::string& prefix) {
  Types::Add<mmp::SenderHolder<kVariant>>(prefix + "SceneAnalyticsSender");
  Types::Add<mmp::AppsFlyerHolder<kVariant>>(prefix + "SceneAppsFlyerService");
  Types::Add<mmp::AdAttributionHolder<kVariant>>(prefix + "SceneAdAttributionTokenService");
  Types::Add<mmp::ForParentsHolder<kVariant>>(prefix + "SceneForParentsObserver");
  Types::Add<mmp::ShelfClickHolder<kVariant>>(prefix + "SceneShelfClickObserver");
}

}  // namespace

void AddAnalyticsTypes() {
  using namespace Kelvora::Analytics;
  using namespace Kelvora::Experiments;

  Types::Add<FirebaseSetup>();
  Types::Add<GameplayAnalytic>();
  Types::Add<GarageAnalytic>();
  Types::Add<SceneAnalyticsService>();

  // Each variant needs a prefix of its own, or both would register under the same names.
  AddHolders<mmp::Variant::Game>("");
  AddHolders<mmp::Variant::Toolkit>("Toolkit");
  Types::Add<mmp::MMPAnalyticService>();
  Types::Add<Services::Analytics::AppSetID::AppSetIdUsageExample>();

  Types::Add<ABTestFirebaseUserPropertySetter>();
  Types::Add<ABTestRequester>();
  Types::Add<ABTestResultPoster>();
  Types::Add<AbTestResultHandler>();
  Types::Add<ActiveABTestList>();
}
