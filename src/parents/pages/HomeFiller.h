#pragma once

#include "parents/pages/PageFiller.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

struct PromoBlockContent;

/// Fills the products page: for each product a gallery, and a text with a button that opens its
/// address.
class HomeFiller : public PageFiller {
 public:
  static void Describe(Schema<HomeFiller>& schema);

 private:
  void Init() override;
  /// Those that the page has blocks for.
  std::vector<PromoBlockContent> ShownPromos() const;
  void FillTextBlock(GameObject& block, const PromoBlockContent& promo);
  void WireButton(GameObject& button, const std::string& url);
  void OnIconArrived(const Ref<Texture>& picture) const;
  void OnGalleryImageArrived(const Ref<Texture>& picture) const;
  void ShowIcons() const;
  /// All at once, when the last of their pictures is there.
  void ShowGalleries() const;

  std::vector<Ref<GameObject>> _imageBlocks;
  std::vector<Ref<GameObject>> _textBlocks;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
