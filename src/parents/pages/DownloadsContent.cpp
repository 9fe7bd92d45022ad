/*
 * Holds the list of downloaded items and reports removals by key, so that listeners can act on
 * them.
 */
#include "parents/pages/DownloadsContent.h"

#include <algorithm>
#include <utility>

#include "engine/content/Schema.h"
#include "engine/graphics/Sprite.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

void DownloadsIcon::Describe(Schema<DownloadsIcon>& schema) {
  schema.Field("Key", &DownloadsIcon::Key);
  schema.Field("Icon", &DownloadsIcon::Icon);
}

void DownloadsContent::Describe(Schema<DownloadsContent>& schema) {
  schema.Field("Heading", &DownloadsContent::Heading);
  schema.Field("Paragraph", &DownloadsContent::Paragraph);
  schema.Field("DownloadsIcons", &DownloadsContent::DownloadsIcons);
}

// Replaces everything at once and emits no signal.
void DownloadsContent::SetPageContent(std::string heading, std::string paragraph,
                                      std::vector<DownloadsIcon> icons) {
  Heading = std::move(heading);
  Paragraph = std::move(paragraph);
  DownloadsIcons = std::move(icons);
}

void DownloadsContent::RemoveItem(const std::string& key) {
  const auto item = std::ranges::find(DownloadsIcons, key, &DownloadsIcon::Key);
  // An unknown key changes nothing and stays silent, so removing the same item twice reports it
  // once, provided its key is unique.
  if (item != DownloadsIcons.end()) {
    DownloadsIcons.erase(item);
    // Listeners are called after the removal and see the shortened list.
    OnDelete.Emit(key);
  }
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
