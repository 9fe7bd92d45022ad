#pragma once

#include <string>
#include <vector>

#include "parents/remote/IParentalContent.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

/// What one block of the products page shows.
struct PromoBlockContent {
  static void Describe(Schema<PromoBlockContent>& schema);

  void SetContent(const PromoData& promo);
  /// Empty entries stand for pictures that are still to come.
  std::vector<Ref<Texture>> GetGalleryContent() const;

  std::string Heading;
  std::string Paragraph;
  std::string ButtonName;
  std::string ButtonClickUrl;
  /// Empty for a plain button.
  Ref<ImageData> ButtonIconData;
  std::vector<Ref<ImageData>> Gallery;
};

/// The maker's other apps.
struct ProductsContent : IParentalContent {
  static void Describe(Schema<ProductsContent>& schema);

  void SetPageContent(const ForParentsData& data) override;

  std::vector<PromoBlockContent> Promos;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
