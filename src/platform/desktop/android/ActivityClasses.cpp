/*
 * Stands in for the activity, its package manager, intents, URIs and file sharing, as tables of
 * scripted members. A caller goes from Player through currentActivity to the activity, gets an
 * intent from the Intent constructor or the package manager, and hands it to startActivity, which
 * copies it into AndroidRecord. Product and AndroidProfile decide which packages count as
 * installed. Arguments are read by position, and a missing required one throws std::out_of_range,
 * not AndroidError.
 */
#include "engine/core/App.h"
#include "engine/storage/Files.h"
#include "platform/Product.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/android/AndroidClasses.h"
#include "platform/desktop/android/AndroidState.h"
#include "platform/desktop/android/ScriptedObject.h"

namespace platform::android_classes {
namespace {

using engine::App;
using engine::Log;

/// An intent that is still being put together.
class IntentObject : public ScriptedObject {
 public:
  // The bound functions hold this object's address, so it must not be copied or moved: a copy's
  // members would change the original. make_shared builds it in place, and its handles share that
  // one object.
  explicit IntentObject(AndroidIntent intent)
      : ScriptedObject({{"putExtra", std::bind_front(&IntentObject::PutExtra, this)},
                        {"addCategory", std::bind_front(&IntentObject::AddCategory, this)},
                        {"setFlags", std::bind_front(&IntentObject::SetFlags, this)}}),
        _intent(std::move(intent)) {}

  const AndroidIntent& Contents() const { return _intent; }

 private:
  AndroidValue PutExtra(const AndroidArguments& arguments) {
    // A repeated name replaces the earlier value. AsText stores null as an empty text and throws
    // for a number or a flag.
    _intent.extras[arguments.at(0).AsText()] = arguments.at(1).AsText();
    return {};
  }

  AndroidValue AddCategory(const AndroidArguments& arguments) {
    _intent.categories.push_back(arguments.at(0).AsText());
    return {};
  }

  AndroidValue SetFlags(const AndroidArguments& arguments) {
    // Replaces the earlier flags and does not add to them, so a caller must combine the bits
    // first.
    _intent.flags = arguments.at(0).AsInt();
    return {};
  }

  AndroidIntent _intent;
};

AndroidValue NewIntent(const AndroidArguments& arguments) {
  AndroidIntent intent;
  intent.action = arguments.at(0).AsText();
  if (arguments.size() > 1) {
    // Any object with a toString member will do, such as the one from UriFromParts. Without a
    // second argument the uri stays empty.
    intent.uri = arguments[1].Call("toString").AsText();
  }
  return AndroidValue(std::make_shared<IntentObject>(intent));
}

AndroidValue UriFromParts(const AndroidArguments& arguments) {
  // The parts "package" and "com.example.app" give "package:com.example.app".
  const std::string text = arguments.at(0).AsText() + ":" + arguments.at(1).AsText();
  return ScriptedObject::Create({{"toString", ScriptedObject::Constant(text)}});
}

bool IsInstalled(const std::string& package) {
  // The app itself counts as installed even when the profile's set is empty.
  return package == App::Get<Product>().identifier ||
         App::Get<AndroidProfile>().installedPackages.contains(package);
}

AndroidValue GetPackageInfo(const AndroidArguments& arguments) {
  const std::string package = arguments.at(0).AsText();
  // The exception is how a caller learns that a package is absent. For a present one the result
  // has no members, so only its existence can be used.
  if (!IsInstalled(package)) {
    throw AndroidError(fmt::format("No such package: {}", package));
  }
  return ScriptedObject::Create({});
}

AndroidValue GetLaunchIntent(const AndroidArguments& arguments) {
  AndroidIntent intent;
  intent.action = "android.intent.action.MAIN";
  intent.package = arguments.at(0).AsText();
  // Unlike getPackageInfo, this answers null for an absent package, so a caller must check IsNull
  // before it uses the intent.
  if (!IsInstalled(intent.package)) {
    return nullptr;
  }
  return AndroidValue(std::make_shared<IntentObject>(intent));
}

AndroidValue StartActivity(const AndroidArguments& arguments) {
  // The cast accepts only an IntentObject and throws std::bad_cast for another object. The record
  // gets a copy, so later changes to the intent do not reach it.
  const AndroidIntent& intent = dynamic_cast<IntentObject&>(arguments.at(0).AsObject()).Contents();
  Log::Info("[Android] Start activity: {} {}", intent.action, intent.package);
  App::Get<AndroidRecord>().startedActivities.push_back(intent);
  return {};
}

AndroidValue MoveTaskToBack(const AndroidArguments& /*arguments*/) {
  auto& record = App::Get<AndroidRecord>();
  ++record.movesToBackground;
  // Emitted after the count goes up, so a listener sees the new total.
  record.MovedToBackground.Emit();
  return true;
}

AndroidValue ShareFile(const AndroidArguments& arguments) {
  const std::string path = arguments.at(0).AsText();
  if (!engine::Files::Exists(path)) {
    throw AndroidError(fmt::format("No such file: {}", path));
  }
  Log::Info("[Android] Share: {}", path);
  App::Get<AndroidRecord>().sharedFiles.push_back(path);
  return {};
}

AndroidValue Activity() {
  const AndroidValue packageManager = ScriptedObject::Create(
      {{"getPackageInfo", GetPackageInfo}, {"getLaunchIntentForPackage", GetLaunchIntent}});
  return ScriptedObject::Create({
      {"getApplicationContext", ScriptedObject::Constant(ScriptedObject::Create({}))},
      {"getPackageManager", ScriptedObject::Constant(packageManager)},
      {"getPackageName", ScriptedObject::Constant(App::Get<Product>().identifier)},
      {"startActivity", StartActivity},
      {"moveTaskToBack", MoveTaskToBack},
  });
}

}  // namespace

AndroidValue Player() {
  // The activity is built when Player runs, so the package name is the one that Product holds
  // then, not at each getPackageName call.
  return ScriptedObject::Create({{"currentActivity", ScriptedObject::Constant(Activity())}});
}

AndroidValue Intent() {
  // A constructor is an ordinary member under a reserved name, so making an intent is a Call like
  // any other.
  return ScriptedObject::Create({{AndroidBridge::kConstructor, NewIntent}});
}

AndroidValue Uri() {
  return ScriptedObject::Create({{"fromParts", UriFromParts}});
}

AndroidValue NativeShare() {
  return ScriptedObject::Create({{"ShareFile", ShareFile}});
}

}  // namespace platform::android_classes
