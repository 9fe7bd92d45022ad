/*
 * Checks that a bundle, a zip of scene files, is fetched once, kept on disk and served from there.
 * The test server hands out the bytes, GetFarm asks the cache for them, and the scenes of the
 * loaded bundle then appear among the Assets. Unloading a bundle and clearing its cache entry are
 * separate steps.
 */
#include "engine/content/Assets.h"
#include "engine/net/BundleCache.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Zip.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

namespace {

using servers::Reply;

std::string FarmBundle() {
  return Zip::Pack({{"extras/farm.scene.yaml", "children: {Barn: {}}"}});
}

// The folder is added on every call, because a test may relaunch the app between two calls and the
// cache then starts anew. The entry is filed under farm-scene, the key that the tests pass to
// IsCached and Clear.
BundleResponse GetFarm(TestApp& app) {
  auto& cache = App::Get<BundleCache>();
  cache.AddFolder(AppFolders::PersistentData());
  return app.Await(
      cache.Get({"farm", "https://cdn.kelvora.example/farm.bundle", "farm-scene", {}}));
}

TEST(BundleCache, DownloadsOnceAndServesScenesUntilUnloaded) {
  TestApp app;
  app.Services().Override("/farm.bundle", Reply::Bytes(FarmBundle(), "application/zip"));
  EXPECT_TRUE(GetFarm(app).Succeeded());
  app.Relaunch();

  const Ref<Bundle> bundle = GetFarm(app).bundle;
  // The server's list of requests outlives the relaunch, so a count of 1 shows that the second
  // call was answered from disk.
  EXPECT_EQ(app.Services().Requests().size(), 1);
  ASSERT_THAT(bundle->ScenePaths(), testing::ElementsAre("extras/farm.scene"));
  app.LoadScene(bundle->ScenePaths().front());
  EXPECT_TRUE(World::FindObject("Barn"));

  bundle->Unload();
  EXPECT_FALSE(Assets::Exists("extras/farm.scene"));
  App::Get<BundleCache>().Clear("farm-scene");
  EXPECT_FALSE(App::Get<BundleCache>().IsCached("farm-scene"));
}

TEST(BundleCache, KeepsNothingOfADamagedBundle) {
  TestApp app;
  // The first is no zip at all. The second loses the directory records that a zip has at its end.
  for (const std::string& bytes :
       {std::string("junk"), Zip::Pack({{"cut-short", "x"}}).substr(0, 50)}) {
    app.Services().Override("/farm.bundle", Reply::Bytes(bytes, "application/zip"));
    EXPECT_EQ(GetFarm(app).result, HttpResult::DataProcessingError);
    EXPECT_FALSE(App::Get<BundleCache>().IsCached("farm-scene"));
  }
  Files::Write(AppFolders::PersistentData() / "keep", "x");
  // Two dots, taken as a folder name, would mean the parent folder. The file that lies there has
  // to survive.
  App::Get<BundleCache>().Clear("..");
  EXPECT_TRUE(Files::Exists(AppFolders::PersistentData() / "keep"));
}

TEST(BundleCache, LoadsABundleFromAFile) {
  TestApp app;
  const auto file = AppFolders::PersistentData() / "farm.bundle";
  // A file that does not exist gives a null bundle, not an exception.
  EXPECT_FALSE(app.Await(Bundle::LoadFromFile("farm", file)));
  Files::Write(file, FarmBundle());
  const Ref<Bundle> bundle = app.Await(Bundle::LoadFromFile("farm", file));
  EXPECT_TRUE(Assets::Exists(bundle->ScenePaths().at(0)));
}

}  // namespace
