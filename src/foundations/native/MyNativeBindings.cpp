/*
 * Reports facts about the device and this build and opens system screens, largely by calling
 * Android's Java classes by name through a bridge. The API level decides which classes and screens
 * are used. Android errors reach the caller, except that a failed language lookup gives en-US, a
 * failed package lookup gives false, and the details page is opened through Guarded. The language
 * lookup tests for Android first; the other bridge calls rely on running there.
 */
#include "foundations/native/MyNativeBindings.h"

#include <stdexcept>

#include "engine/Scripting.h"
#include "engine/content/ContentFiles.h"
#include "engine/localization/Language.h"
#include "engine/storage/Json.h"
#include "platform/DeviceFacts.h"
#include "platform/Links.h"
#include "platform/android/AndroidBridge.h"

namespace KXToolkitUtilities::NativeBindings {
namespace {

using platform::AndroidError;
using platform::AndroidValue;

// The API levels that brought each of these.
constexpr int kLanguageTagsLevel = 21;
constexpr int kLocaleListLevel = 24;
constexpr int kNotificationSettingsLevel = 26;

constexpr const char* kIntentClass = "android.content.Intent";
constexpr const char* kDefaultCategory = "android.intent.category.DEFAULT";
constexpr int kNewTaskFlag = 0x10000000;

platform::AndroidBridge& Bridge() {
  return App::Get<platform::AndroidBridge>();
}

int GetAndroidApiLevel() {
  return Bridge().Class("android.os.Build$VERSION").Field("SDK_INT").AsInt();
}

int GetVersionCode(std::string_view code) {
  return Bridge().Class("android.os.Build$VERSION_CODES").Field(code).AsInt();
}

std::string GetBuildCode() {
  const std::string file = ContentFiles::Resolve("android-runtime-config") + ".json";
  const auto code = Json::Parse(ContentFiles::Read(file))["appVersionCode"].AsOptionalText();
  // A file without the code is an error, not an empty build number, and the message names the
  // file.
  if (!code) {
    throw std::runtime_error(fmt::format("{} has no appVersionCode", file));
  }
  return *code;
}

std::string AndroidLanguageTag() {
  const int level = GetAndroidApiLevel();
  // LocaleList exists from level 24 on, and its entry 0 is the user's first choice. Older systems
  // have a single default locale, and asking them for the newer class would fail.
  const AndroidValue locale =
      level >= kLocaleListLevel
          ? Bridge().Class("android/os/LocaleList").Call("getDefault").Call("get", {0})
          : Bridge().Class("java/util/Locale").Call("getDefault");
  // Locale has toLanguageTag from level 21 on. Below that the tag is joined by hand, so pt and BR
  // give pt-BR.
  if (level < kLanguageTagsLevel) {
    return engine::WithCurrentLanguageCode(locale.Call("getLanguage").AsText() + "-" +
                                           locale.Call("getCountry").AsText());
  }
  return engine::WithCurrentLanguageCode(locale.Call("toLanguageTag").AsText());
}

void OpenNotificationSettings() {
  const AndroidValue activity = Bridge().CurrentActivity();
  const AndroidValue intent =
      Bridge().New(kIntentClass, {"android.settings.APP_NOTIFICATION_SETTINGS"});
  const AndroidValue package = activity.Call("getPackageName");
  if (GetAndroidApiLevel() >= GetVersionCode("O")) {
    // The settings screen learns from this extra which app it is to show.
    intent.Call("putExtra", {"android.provider.extra.APP_PACKAGE", package});
  } else {
    intent.Call("addCategory", {kDefaultCategory});
  }
  activity.Call("startActivity", {intent});
}

void OpenApplicationDetails() {
  const AndroidValue activity = Bridge().CurrentActivity();
  const AndroidValue package = activity.Call("getPackageName");
  // Makes a URI of "package:" and the package name, by which the details screen finds the app. The
  // null stands for no fragment.
  const AndroidValue uri =
      Bridge().Class("android.net.Uri").Call("fromParts", {"package", package, nullptr});
  const AndroidValue intent =
      Bridge().New(kIntentClass, {"android.settings.APPLICATION_DETAILS_SETTINGS", uri});
  intent.Call("addCategory", {kDefaultCategory});
  // In Android, setFlags replaces the flags already set, so a further flag has to be combined with
  // this one in the same call.
  intent.Call("setFlags", {kNewTaskFlag});
  activity.Call("startActivity", {intent});
}

}  // namespace

std::string MyNativeBindings::GetPrefferedLanguage() {
  return _getPreferenceLanguageString();
}

std::string MyNativeBindings::_getPreferenceLanguageString() {
  const auto& device = App::Get<platform::DeviceFacts>();
  // Has to come before any use of the bridge. On other platforms the culture's name serves as the
  // tag.
  if (!device.IsAndroid()) {
    return device.culture.Name();
  }
  try {
    return AndroidLanguageTag();
  } catch (const AndroidError&) {
    // Locale and LocaleHelper both start from this tag, so an Android failure still gives them one
    // that they can match. Other kinds of exception pass through.
    return "en-US";
  }
}

std::string MyNativeBindings::GetBuildNumber() {
  return GetBuildCode();
}

std::string MyNativeBindings::GetLocationCode() {
  return App::Get<platform::DeviceFacts>().culture.Region();
}

void MyNativeBindings::OpenURL(const std::string& url) {
  App::Get<platform::Links>().Open(url);
}

bool MyNativeBindings::CanOpenApplication(const std::string& bundle) {
  // Stands outside the try, so that a failure to get the package manager is not mistaken for a
  // missing app.
  const AndroidValue packageManager = Bridge().CurrentActivity().Call("getPackageManager");
  try {
    // Android throws when it does not find the package, so getting past this call is the answer
    // and its result is not needed.
    packageManager.Call("getPackageInfo", {bundle, 0});
    return true;
  } catch (const AndroidError&) {
    return false;
  }
}

void MyNativeBindings::OpenNotificationIntent() {
  // Up to level 25 the app's details page opens instead, from where the user can go on to the
  // notification settings.
  if (GetAndroidApiLevel() >= kNotificationSettingsLevel) {
    OpenNotificationSettings();
  } else {
    Guarded(OpenApplicationDetails);
  }
}

}  // namespace KXToolkitUtilities::NativeBindings
