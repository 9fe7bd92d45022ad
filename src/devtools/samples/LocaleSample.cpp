/*
 * Switches the app's language to the short code it is given, then shows the title picture found
 * for that language.
 */
#include "devtools/samples/LocaleSample.h"

#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/locale/Locale.h"

void LocaleSample::Describe(Schema<LocaleSample>& schema) {
  schema.Field("tempImage", &LocaleSample::tempImage);
  schema.Action("OnButtonPressed", &LocaleSample::OnButtonPressed);
}

void LocaleSample::OnButtonPressed(const std::string& shortCode) const {
  Locale::SetShortCode(shortCode);
  // The call takes no language, so the code must be set before it.
  const std::string path = Locale::LocalizedPathForResources("parental_gate_title");
  Log::Info(path);
  tempImage->SetSprite(Assets::TryLoad<Sprite>(path));
}
