/*
 * Dresses a spawned vehicle from a small content table and reads the name of the sprite it wears.
 * The vehicle has id 1, whose two colours are coin (0) and star (1); Paint gives the load 0.2
 * seconds before looking. The handle counts show which scope the load was charged to.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "services/content/ContentProvider.h"
#include "services/progress/SaveProfil.h"
#include "services/vehicles/TransportSkin.h"
#include "support/TestApp.h"

namespace {

// A bare IDrivenVehicle: its presence alone marks the vehicle as driven.
class Motor : public Component, public IDrivenVehicle {};

class TransportSkinTest : public testing::Test {
 protected:
  TransportSkinTest() { AllServices::RegisterSingle<IContentProvider>(content); }

  std::string Paint() {
    app.Advance(0.2F);
    return vehicle->Find<SpriteRenderer>()->GetSprite()->Name();
  }

  TestApp app;
  Ref<ContentProvider> content = app.Spawn(R"(
ContentProvider:
  _cars:
    - {}
    - Skins: [{each: [coin, star], LoadableAsset: [~, 'run/pickups/pickups#$(it)']}]
)")
                                     ->Find<ContentProvider>();
  Ref<GameObject> vehicle =
      app.Spawn("{SpriteRenderer: {}, TransportSkin: {_transportId: 1, _details: [~, .]}}");
};

TEST_F(TransportSkinTest, WearsTheSavedColourAndSavesANewOneAtOnce) {
  SaveProfil::SaveColor(1, 1);
  EXPECT_EQ(Paint(), "star");

  // The choice is saved before the new paint is looked at, and as the vehicle is not driven, its
  // load is held by the garage scope.
  vehicle->Find<TransportSkin>()->LoadAsync(0, {});
  EXPECT_EQ(SaveProfil::LoadColor(1), 0);
  EXPECT_EQ(Paint(), "coin");

  content->ReleaseScope(ContentScope::Garage);
  EXPECT_EQ(AssetHandle::OpenCount(), 0);
}

TEST_F(TransportSkinTest, ASavedColourThatItDoesNotHaveBecomesTheFirst) {
  // Colours 0 and 1 exist, so 2 falls back to 0, and the saved value is corrected too.
  SaveProfil::SaveColor(1, 2);
  EXPECT_EQ(Paint(), "coin");
  EXPECT_EQ(SaveProfil::LoadColor(1), 0);
}

TEST_F(TransportSkinTest, ADrivenVehiclesPaintBelongsToTheWorld) {
  // Added before Paint advances the first frame, so the load goes to the world scope instead of
  // the garage's.
  vehicle->Add<Motor>();
  EXPECT_EQ(Paint(), "coin");

  content->ReleaseScope(ContentScope::World);
  EXPECT_EQ(AssetHandle::OpenCount(), 0);
}

}  // namespace
