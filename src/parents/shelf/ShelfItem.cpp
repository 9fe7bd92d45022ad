/*
 * Draws a shelf item's words as texts. Title, description and featured text get their font on
 * start, while the button's label gets it each time its words are set. Only words taken from
 * ShelfLocals go through ShowLocalWords, as only they may be stored in display order; title and
 * description come from the catalogue and are set directly.
 */
#include "parents/shelf/ShelfItem.h"

#include "engine/content/Schema.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "parents/shelf/ShelfLocals.h"

namespace Kelvora::MoreApps {
namespace {

void ShowLocalWords(Text& label, const std::string& words) {
  // Set for each text and in both directions, so a label that showed Arabic goes back to normal
  // order with the next language.
  label.SetDisplayOrder(ShelfLocals::IsInDisplayOrder());
  label.SetText(words);
}

}  // namespace

void ShelfItem::Describe(Schema<ShelfItem>& schema) {
  schema.Base<AShelfItem>();
  schema.Field("title", &ShelfItem::title);
  schema.Field("description", &ShelfItem::description);
  schema.Field("featuredText", &ShelfItem::featuredText);
  schema.Field("usedFontForThai", &ShelfItem::usedFontForThai);
  schema.Field("usedFontForAll", &ShelfItem::usedFontForAll);
}

void ShelfItem::WhenStarted() {
  for (const Ref<Text>& text : {title, description, featuredText}) {
    if (text) {
      text->SetFont(GetCurrentlyUsedFont());
    }
  }
}

void ShelfItem::SetTitle(const std::string& text) {
  title->SetText(text);
}

void ShelfItem::SetDescription(const std::string& text) {
  description->SetText(text);
}

void ShelfItem::SetGetNowButtonText(const std::string& text) {
  const Ref<Font>& font = GetCurrentlyUsedFont();
  Log::Info("ITEM FONT CHANGED TO: {}", font->Name());
  // The child "Text" must exist and hold a Text, since both lookups are dereferenced unchecked.
  Text& label = *getNowButton->FindChild("Text")->Find<Text>();
  label.SetFont(font);
  ShowLocalWords(label, text);
}

void ShelfItem::SetFeatured(const std::string& text) {
  if (featuredText) {
    ShowLocalWords(*featuredText, text);
  }
}

const Ref<Font>& ShelfItem::GetCurrentlyUsedFont() const {
  return Localization::CurrentLanguage() == "Thai" ? usedFontForThai : usedFontForAll;
}

}  // namespace Kelvora::MoreApps
