#include "foundations/target/Context.h"

#include "engine/core/App.h"
#include "platform/DeviceFacts.h"

namespace {

using engine::App;

struct BuildTarget {
  Store store = Store::STORE_GOOGLE_PLAY;
};

}  // namespace

Store Context::TargetStore() {
  return App::Get<BuildTarget>().store;
}

std::string Context::PlatformString() {
  if (TargetStore() == Store::STORE_APPLE) {
    return "ios";
  }
  return TargetStore() == Store::STORE_AMAZON ? "amazon" : "android";
}

bool Context::IsEditor() {
  return App::Get<platform::DeviceFacts>().IsEditor();
}

void Context::OverrideTargetStore(Store store) {
  App::Get<BuildTarget>().store = store;
}
