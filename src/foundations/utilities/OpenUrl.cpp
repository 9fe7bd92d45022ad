/*
 * Exposes one action to content, which hands the button's link unchanged to the native bindings;
 * being static, it keeps no state.
 */
#include "foundations/utilities/OpenUrl.h"

#include "engine/content/Schema.h"
#include "foundations/native/MyNativeBindings.h"

namespace CoreUtils {

void OpenUrl::Describe(Schema<OpenUrl>& schema) {
  schema.Action("OnUrlButtonPressed", &OpenUrl::OnUrlButtonPressed);
}

void OpenUrl::OnUrlButtonPressed(const std::string& url) {
  KXToolkitUtilities::NativeBindings::MyNativeBindings::OpenURL(url);
}

}  // namespace CoreUtils
