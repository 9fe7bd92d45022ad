/*
 * Follows assets from loading to release by counting the open handles, and checks how the current
 * world and level are looked up. Loads belong either to a scope, released by name or all together,
 * or to a placed instance, which ends its load when it is destroyed. Failed and cancelled loads
 * must bring the count back to zero as well.
 */
#include "engine/content/ContentFiles.h"
#include "engine/content/Template.h"
#include "services/content/ContentProvider.h"
#include "services/progress/Variables.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;

class ContentProviderTest : public testing::Test {
 protected:
  // The template has to be defined before a test loads it by its address.
  ContentProviderTest() { ContentFiles::Define("crate", "name: Crate"); }

  Task<Ref<GameObject>> PlaceCrate(const Ref<GameObject>& parent, CancellationToken token = {}) {
    return AssetAddressHelper::InstantiateTemplateAsync(crate, {3, 4, 0}, Quat(), parent, token);
  }

  // Declared first, so the app exists before the provider is spawned in it and outlives the
  // reference to it.
  TestApp app;
  const AssetReference<Template> crate{"crate"};
  Ref<ContentProvider> content = app.Spawn(R"(
ContentProvider:
  _configs:
    - {PackType: Candy, Levels: [{Id: 10}]}
    - PackType: Forest
      Levels: [{Id: 20}, {Id: 21}]
      ChunkGroups: {_groups: [{_forceAfterMask: [Uphill, Upper]}]}
)")
                                     ->Find<ContentProvider>();
};

TEST_F(ContentProviderTest, GivesTheCurrentWorldAndLevel) {
  // LevelId is an index into the world's levels, not an Id: index 1 of Forest is the level with Id
  // 21.
  Variables::LevelId = 1;
  EXPECT_EQ(content->GetLevelData().Id, 21);
  // Each name in the mask sets its own bit, here 2 and 8.
  EXPECT_EQ(content->GetWorldConfig()->ChunkGroups->Groups.at(0).ForceAfterMask.bits, 2 + 8);

  // The nearest indices outside the two levels, one on each side.
  for (const int level : {-1, 2}) {
    Variables::LevelId = level;
    EXPECT_THAT([&] { content->GetLevelData(); },
                testing::ThrowsMessage<std::exception>(
                    fmt::format("Level {} in world Forest not found", level)));
  }

  // A world without a config falls back to the first in the list, Candy, and reports an error
  // instead of throwing.
  Variables::CurrentPack = PackType::Space;
  EXPECT_EQ(content->GetWorldConfig()->PackType, PackType::Candy);
  EXPECT_THAT(app.TakeErrors(), ElementsAre("World config by current pack Space not found"));
}

TEST_F(ContentProviderTest, AnAssetStaysUntilEveryScopeThatLoadedItIsReleased) {
  // Watches the asset without keeping it alive.
  WeakOwner loaded;
  for (const auto scope : {ContentScope::World, ContentScope::World, ContentScope::Garage}) {
    loaded = app.Await(content->LoadAssetAsync(crate, scope));
  }
  // Each load opens a handle of its own, even for the same asset in the same scope.
  EXPECT_EQ(AssetHandle::OpenCount(), 3);

  content->ReleaseScope(ContentScope::Garage);
  // Releasing an empty scope again must not take a handle from the World scope, which still holds
  // two.
  content->ReleaseScope(ContentScope::Garage);
  EXPECT_EQ(AssetHandle::OpenCount(), 2);
  EXPECT_TRUE(loaded.IsAlive());

  content->ReleaseScope(ContentScope::World);
  app.Step();
  EXPECT_EQ(AssetHandle::OpenCount(), 0);
  EXPECT_FALSE(loaded.IsAlive());
}

TEST_F(ContentProviderTest, AFailedOrCancelledLoadLeavesNothingBehind) {
  EXPECT_THROW(app.Await(content->LoadAssetAsync<Template>("missing", ContentScope::World)),
               ContentError);

  const CancellationSource leaving;
  const auto load = content->LoadAssetAsync(crate, ContentScope::World, leaving.Token());
  const auto placing = PlaceCrate(nullptr, leaving.Token());
  // Both loads are under way when the token is cancelled, and the exceptions surface only when
  // they are awaited.
  leaving.Cancel();
  EXPECT_THROW(app.Await(load), Cancelled);
  EXPECT_THROW(app.Await(placing), Cancelled);
  EXPECT_EQ(AssetHandle::OpenCount(), 0);
}

TEST_F(ContentProviderTest, AnInstanceHoldsItsLoadUntilItIsDestroyedEvenIfItNeverWoke) {
  // Below an inactive parent the instance never wakes, so its release must not depend on having
  // woken.
  for (const bool active : {true, false}) {
    const Ref<GameObject> track = app.Spawn("position: [1, 1]");
    track->SetActive(active);
    const Ref<GameObject> instance = app.Await(PlaceCrate(track));
    // The crate is placed in world coordinates: (3, 4) below a parent at (1, 1) is (2, 3) locally.
    EXPECT_EQ(instance->LocalPosition(), Vec3(2, 3, 0));
    EXPECT_EQ(AssetHandle::OpenCount(), 1);

    track->DestroyNow();
    EXPECT_EQ(AssetHandle::OpenCount(), 0);
  }
}

TEST_F(ContentProviderTest, NothingIsPlacedBelowAParentThatWentMeanwhile) {
  const Ref<GameObject> track = GameObject::Create("Track");
  const auto placing = PlaceCrate(track);
  // The parent goes after the request but before its result is awaited, so the placing has to
  // notice and give its handle back.
  track->DestroyNow();

  EXPECT_THROW(app.Await(placing), Cancelled);
  EXPECT_FALSE(World::FindObject("Crate"));
  EXPECT_EQ(AssetHandle::OpenCount(), 0);
}

TEST_F(ContentProviderTest, AllScopesCanBeReleasedAtOnce) {
  for (const auto scope : {ContentScope::Global, ContentScope::LevelPanel}) {
    app.Await(content->LoadAssetAsync<Template>("crate", scope));
  }
  content->ReleaseAll();
  EXPECT_EQ(AssetHandle::OpenCount(), 0);
}

}  // namespace
