#pragma once

#include <string>
#include <vector>

#include "parents/remote/IParentalContent.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

/// Something that has been downloaded and can be deleted.
struct DownloadsIcon {
  static void Describe(Schema<DownloadsIcon>& schema);

  std::string Key;
  Ref<Sprite> Icon;
};

/// What the downloads page shows. No document fills it.
struct DownloadsContent : IParentalContent {
  static void Describe(Schema<DownloadsContent>& schema);

  void SetPageContent(const ForParentsData& /*data*/) override {}
  /// For a page that has not been shown yet.
  void SetPageContent(std::string heading, std::string paragraph, std::vector<DownloadsIcon> icons);
  void RemoveItem(const std::string& key);

  std::string Heading;
  std::string Paragraph;
  std::vector<DownloadsIcon> DownloadsIcons;
  /// With the key of an item that has been removed.
  Signal<const std::string&> OnDelete;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
