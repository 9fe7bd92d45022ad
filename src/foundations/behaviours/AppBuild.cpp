/*
 * Fills the object's Text once, at start, from the product version and the native build number:
 * version 1.2 and build 34 give "ver 1.2 (34)".
 */
#include "foundations/behaviours/AppBuild.h"

#include <string>

#include "engine/text/Text.h"
#include "foundations/native/MyNativeBindings.h"
#include "platform/Product.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

void AppBuild::WhenStarted() {
  const std::string build =
      ::KXToolkitUtilities::NativeBindings::MyNativeBindings::GetBuildNumber();
  Owner().Find<Text>()->SetText(
      fmt::format("ver {} ({})", App::Get<platform::Product>().version, build));
}

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
