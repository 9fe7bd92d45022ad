/*
 * Shared base of the pages that are filled from remote content. Waking subscribes Init to the
 * content's updates and then runs it once, so a derived page has to make Init repeatable unless it
 * overrides WhenAwake. The static helpers translate texts, make their links open and show pictures
 * that have arrived.
 */
#include "parents/pages/PageFiller.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "engine/text/layout/StyledText.h"
#include "engine/ui/widgets/Image.h"
#include "parents/links/LinkOpenerText.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

void PageFiller::Describe(Schema<PageFiller>& schema) {
  schema.Field("_remoteContent", &PageFiller::_remoteContent);
}

void PageFiller::WhenAwake() {
  _remoteContent->OnUpdate.Subscribe(this, &PageFiller::Init);
  Init();
}

std::vector<std::string> PageFiller::ExtractUrls(const std::string& text) {
  std::vector<std::string> urls;
  for (const TextLink& link : StyledText::FromMarkup(text).links) {
    // Link tags may carry other ids, which are skipped.
    if (link.id.starts_with("https://") || link.id.starts_with("http://")) {
      urls.push_back(link.id);
    }
  }
  return urls;
}

void PageFiller::AddExistingLinks(GameObject& textObject, const std::string& text) {
  for (const std::string& url : ExtractUrls(text)) {
    // Looked up anew for each address, so the first adds the component and the later ones share
    // it.
    const Ref<LinkOpenerText> opener = textObject.Find<LinkOpenerText>();
    (opener ? opener : textObject.Add<LinkOpenerText>())->AddLink(url);
  }
}

std::string PageFiller::Words(const std::string& text) {
  std::string translation = Localization::Translate(text);
  // A text without a translation is shown as it is.
  return translation.empty() ? text : translation;
}

void PageFiller::SetParagraph(Text& label, const std::string& text) {
  const std::string words = Words(text);
  label.SetText(words);
  // The links are taken from the translated words, as the term itself need not contain them.
  AddExistingLinks(label.Owner(), words);
}

void PageFiller::ShowPicture(Image& image, const ImageData& picture) {
  if (picture.Texture) {
    image.SetSprite(Make<Sprite>(picture.Texture, Vec2(0, 0)));
  }
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
