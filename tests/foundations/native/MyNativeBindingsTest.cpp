/*
 * Runs the native bindings against a simulated Android device whose API level, installed packages
 * and failing calls can be set by the test. Results are read from return values or from the record
 * of started activities, so the tests show which route each API level takes.
 */
#include "foundations/native/MyNativeBindings.h"
#include "platform/android/AndroidValue.h"
#include "support/TestApp.h"

namespace {

using KXToolkitUtilities::NativeBindings::MyNativeBindings;
using platform::AndroidProfile;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(MyNativeBindings, AsksForTheLanguageAsEachApiLevelAllows) {
  platform::DeviceOptions device;
  device.locale = "zh-Hant-TW";
  const TestApp app({}, device);
  auto& android = App::Get<AndroidProfile>();
  EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), "zh-Hant-TW");
  EXPECT_EQ(MyNativeBindings::GetLocationCode(), "TW");

  // With LocaleList failing, the newer route falls back to "en-US". Level 23 gives the full tag
  // while the class is still broken, so it does not depend on it.
  android.broken = {"android.os.LocaleList"};
  EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), "en-US");
  android.apiLevel = 23;
  EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), "zh-Hant-TW");
  android.apiLevel = 19;
  // On level 19 the tag is put together without the script, so "Hant" is lost.
  EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), "zh-TW");
}

TEST(MyNativeBindings, GivesTheCurrentCodeOfALanguageThatAnOldPhoneNamesByAWithdrawnOne) {
  // Old Java locales report these languages as "in" and "iw"; the result must carry the current
  // codes "id" and "he".
  for (const std::string tag : {"id-ID", "he-IL"}) {
    platform::DeviceOptions device;
    device.locale = tag;
    const TestApp app({}, device);
    App::Get<AndroidProfile>().apiLevel = 19;
    EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), tag);
  }
}

TEST(MyNativeBindings, KnowsTheBuildAndTheInstalledApps) {
  const TestApp app;
  EXPECT_THAT(MyNativeBindings::GetBuildNumber(), testing::MatchesRegex("[1-9][0-9]*"));
  EXPECT_TRUE(MyNativeBindings::CanOpenApplication("com.kelvora.trekko"));
  EXPECT_FALSE(MyNativeBindings::CanOpenApplication("com.kelvora.farm"));
  // The same question gets another answer once the package is installed, so the first false was
  // not a fixed reply.
  App::Get<AndroidProfile>().installedPackages = {"com.kelvora.farm"};
  EXPECT_TRUE(MyNativeBindings::CanOpenApplication("com.kelvora.farm"));
}

TEST(MyNativeBindings, OpensTheSettingsScreenOfEachApiLevel) {
  TestApp app;
  auto& android = App::Get<AndroidProfile>();
  // 26 and 25 lie on either side of the switch: the first opens the app's notification settings
  // and passes the package as an extra, the second opens the app's details page and passes it in
  // the address.
  for (const int level : {26, 25}) {
    android.apiLevel = level;
    MyNativeBindings::OpenNotificationIntent();
  }
  EXPECT_THAT(App::Get<platform::AndroidRecord>().startedActivities,
              ElementsAre(FieldsAre("android.settings.APP_NOTIFICATION_SETTINGS", "", "",
                                    ElementsAre(testing::Pair("android.provider.extra.APP_PACKAGE",
                                                              "com.kelvora.trekko")),
                                    IsEmpty(), 0),
                          FieldsAre("android.settings.APPLICATION_DETAILS_SETTINGS",
                                    "package:com.kelvora.trekko", "", IsEmpty(),
                                    ElementsAre("android.intent.category.DEFAULT"), 0x10000000)));

  // A failing start is handled differently by the two routes. Level 25 reports one error and
  // returns, while on level 26 the exception reaches the caller.
  android.broken = {"startActivity"};
  MyNativeBindings::OpenNotificationIntent();
  EXPECT_EQ(app.TakeErrors().size(), 1);
  android.apiLevel = 26;
  EXPECT_THROW(MyNativeBindings::OpenNotificationIntent(), platform::AndroidError);
}

}  // namespace
