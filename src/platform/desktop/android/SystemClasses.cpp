/*
 * Stands in for the classes that report the Android version, the locale and the App Set ID.
 * Version and locale are read when the class is requested and stay fixed in the objects returned.
 * The App Set ID comes as a task whose outcome is settled at the request, while isComplete follows
 * the clock. A caller polls isComplete, then checks isSuccessful before it reads getResult or
 * getException.
 */
#include "engine/core/App.h"
#include "platform/DeviceFacts.h"
#include "platform/InstallId.h"
#include "platform/desktop/android/AndroidClasses.h"
#include "platform/desktop/android/AndroidState.h"
#include "platform/desktop/android/ScriptedObject.h"

namespace platform::android_classes {
namespace {

using engine::App;
using engine::Time;

constexpr int kVersionCodeO = 26;

/// An object whose one member gives this value.
AndroidValue Holding(const std::string& member, AndroidValue value) {
  return ScriptedObject::Create({{member, ScriptedObject::Constant(std::move(value))}});
}

/// As a phone's locale reports it: three languages keep their withdrawn codes there.
std::string LanguageAsReported(const Culture& culture) {
  // Only getLanguage uses this code. For the culture "id-ID" it gives "in", while toLanguageTag
  // still gives "id-ID".
  const std::string language = culture.Language();
  if (language == "id") {
    return "in";
  }
  if (language == "he") {
    return "iw";
  }
  return language == "yi" ? "ji" : language;
}

AndroidValue DeviceLocale() {
  const Culture& culture = App::Get<DeviceFacts>().culture;
  return ScriptedObject::Create({
      {"getLanguage", ScriptedObject::Constant(LanguageAsReported(culture))},
      {"getCountry", ScriptedObject::Constant(culture.Region())},
      {"toLanguageTag", ScriptedObject::Constant(culture.Name())},
  });
}

AndroidValue RequestAppSetId(const AndroidArguments& /*arguments*/) {
  ++App::Get<AndroidRecord>().appSetIdRequests;
  const AppSetIdProfile& profile = App::Get<AndroidProfile>().appSetId;
  // Fixed at the request, so a later change of the delay does not move it: a request at 10.0 with
  // a delay of 1.5 completes at 11.5.
  const double completion = Time::Real() + profile.delay;
  // The id is filled in even for a request that fails, so getResult alone does not reveal a
  // failure.
  const std::string id = profile.id ? *profile.id : InstallId("app-set-id");
  // No failure and a failure without a message both become empty here, and getException gives null
  // for both. Only isSuccessful tells them apart.
  const std::string reason = profile.failure.value_or("");
  return ScriptedObject::Create({
      {"isComplete", [completion](const AndroidArguments&) { return Time::Real() >= completion; }},
      {"isSuccessful", ScriptedObject::Constant(!profile.failure)},
      {"getResult", ScriptedObject::Constant(Holding("getId", id))},
      {"getException",
       ScriptedObject::Constant(reason.empty() ? nullptr : Holding("getMessage", reason))},
  });
}

}  // namespace

AndroidValue BuildVersion() {
  return Holding("SDK_INT", App::Get<AndroidProfile>().apiLevel);
}

AndroidValue BuildVersionCodes() {
  return Holding("O", kVersionCodeO);
}

AndroidValue Locale() {
  return Holding("getDefault", DeviceLocale());
}

AndroidValue LocaleList() {
  // One step deeper than Locale: getDefault gives the list, and its get returns the same locale
  // for any index, because a constant ignores its arguments.
  return Holding("getDefault", Holding("get", DeviceLocale()));
}

AndroidValue AppSet() {
  return Holding("getClient", ScriptedObject::Create({{"getAppSetIdInfo", RequestAppSetId}}));
}

}  // namespace platform::android_classes
