/*
 * Covers three ways of keeping and fetching data: preferences under composed keys, texts and
 * pictures in files, and assets loaded by name with events for the outcome. The tests look at the
 * stored keys and file paths themselves, since changing either would cut users off from data they
 * have already saved.
 */
#include "engine/content/ContentFiles.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundations/preferences/AppPrefs.h"
#include "foundations/preferences/AppStorage.h"
#include "foundations/preferences/DataLoader.h"
#include "platform/Product.h"
#include "support/TestApp.h"

namespace {

using enum AppSection;
using enum AppStorageKey;
using testing::ElementsAre;
using testing::StartsWith;

TEST(AppPrefs, StoresUnderComposedKeys) {
  const TestApp app;
  App::Get<platform::Product>().name = "Little Cars";
  AppPrefs::AddString(Parental, ImagesMd5, "a1");
  // Adding appends to a list in which each entry ends with a comma. The extra argument does not
  // reach the key, whose last brackets stay empty, so both values land in the same entry.
  AppPrefs::AddString(Parental, ImagesMd5, "b2", "unused");
  EXPECT_EQ(Preferences::GetString("Kelvora-[LittleCars]-[Parental]-[ImagesMd5]-[]"), "a1,b2,");
  EXPECT_FALSE(app.Logged("AppPrefs"));

  AppPrefs::SetFloat(Core, MusicVolume, 0.5F);
  EXPECT_EQ(AppPrefs::GetFloat(Core, MusicVolume, 1), 0.5F);
  EXPECT_TRUE(app.Logged(
      "AppPrefs =[GetFloat]= Key: Kelvora-[LittleCars]-[Core]-[MusicVolume]-[] value: 0.5"));

  // In debug mode the stored 0.5 is passed over and the caller's default of 1 comes back.
  AppPrefs::isDebug = true;
  EXPECT_EQ(AppPrefs::GetFloat(Core, MusicVolume, 1), 1);
}

TEST(AppStorage, KeepsTextsAndPicturesUnderLowerCaseNames) {
  TestApp app;
  EXPECT_EQ(AppStorage::LoadJSON(Parental, "Data"), std::nullopt);
  EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("NO such a file: ")));
  EXPECT_FALSE(AppStorage::LoadTexture2D(Parental, "Icon.png"));

  AppStorage::SaveJSON(Parental, "Data", "[1]");
  AppStorage::SaveTexture2D(Parental, "Icon.png", Texture(Bitmap(5, 4)));
  const auto folder = AppFolders::PersistentData() / "parental";
  // Section and file names are lower-cased, so "DATA" below finds what "Data" saved. Pictures get
  // ".png" added even when the name already ends in it.
  EXPECT_THAT(Files::List(folder), ElementsAre(folder / "data.json", folder / "icon.png.png"));
  EXPECT_EQ(AppStorage::LoadJSON(Parental, "DATA"), "[1]");
  const Ref<Texture> picture = AppStorage::LoadTexture2D(Parental, "Icon.png");
  // The loaded picture carries the name as it was asked for, not the lower-case one on disk.
  EXPECT_EQ(picture->Name(), "Icon.png");
  EXPECT_EQ(picture->Size(), Vec2(5, 4));

  // An empty name, one that climbs out of the section's folder and an absolute path are all
  // refused with a FileError.
  for (const char* name : {"", "../core/data", "/tmp/data"}) {
    EXPECT_THROW(AppStorage::SaveJSON(Parental, name, "[]"), FileError) << name;
  }
}

TEST(DataLoader, ReportsThroughItsEvents) {
  TestApp app;
  ContentFiles::Define("Assets/Settings/lives.asset", "{type: IntVariable, _value: 3}");
  // The asset is found by its bare name, without folder or ending. Both children start inactive,
  // so exactly the one named by the outcome may be active at the end.
  for (const auto& [name, outcome] : {std::pair("lives", "Loaded"), std::pair("none", "Failed")}) {
    const Ref<GameObject> object = app.Spawn(fmt::format(R"(
      DataLoader:
        _assetName: {}
        _onLoadSuccess: ["Loaded:SetActive": true]
        _onLoadFail: ["Failed:SetActive": true]
      children: {{Loaded: {{active: false}}, Failed: {{active: false}}}})",
                                                         name));
    object->Find<DataLoader>()->LoadAsset();
    app.Step(5);
    for (const Ref<GameObject>& child : object->Children()) {
      EXPECT_EQ(child->IsActive(), child->Name() == outcome) << name;
    }
  }
}

}  // namespace
