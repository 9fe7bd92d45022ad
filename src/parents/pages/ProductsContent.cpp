/*
 * Turns the received product data into the blocks that HomeFiller shows. SetPageContent overwrites
 * the list in place and then emits OnUpdate, which makes the page fill itself again. Pictures are
 * held by reference and may still lack their texture at that point.
 */
#include "parents/pages/ProductsContent.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Texture.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

void PromoBlockContent::Describe(Schema<PromoBlockContent>& schema) {
  schema.Field("Heading", &PromoBlockContent::Heading);
  schema.Field("Paragraph", &PromoBlockContent::Paragraph);
  schema.Field("ButtonName", &PromoBlockContent::ButtonName);
  schema.Field("ButtonClickUrl", &PromoBlockContent::ButtonClickUrl);
  schema.Field("ButtonIconData", &PromoBlockContent::ButtonIconData);
  schema.Field("Gallery", &PromoBlockContent::Gallery);
}

void PromoBlockContent::SetContent(const PromoData& promo) {
  Heading = promo.Title;
  Paragraph = promo.Description;
  ButtonName = promo.ButtonTitle;
  ButtonClickUrl = promo.ButtonUrl;
  // The icon and the gallery are taken over as references, so textures that load later show up
  // here without another call.
  ButtonIconData = promo.ButtonImgData;
  Gallery = promo.Attachments;
}

std::vector<Ref<Texture>> PromoBlockContent::GetGalleryContent() const {
  std::vector<Ref<Texture>> pictures;
  pictures.reserve(Gallery.size());
  for (const Ref<ImageData>& image : Gallery) {
    // Pictures without a texture are kept as empty entries, so positions match those in Gallery.
    pictures.push_back(image->Texture);
  }
  return pictures;
}

void ProductsContent::Describe(Schema<ProductsContent>& schema) {
  schema.Field("Promos", &ProductsContent::Promos);
}

void ProductsContent::SetPageContent(const ForParentsData& data) {
  // Data without products keeps the present list and emits nothing.
  if (!data.ProductsData) {
    return;
  }
  const std::vector<PromoData>& products = *data.ProductsData;
  Log::Info("Promos [{0}]  data [{1}]", Promos.size(), products.size());
  Log::Info("data.ProductsData [{0}]  data.ProductsData.Count [{1}]", "list", products.size());
  // Entries that remain keep their old content until overwritten, which lets the log below set the
  // old heading beside the new title. Going from four products to two drops the last two.
  Promos.resize(products.size());
  for (std::size_t index = 0; index < products.size(); ++index) {
    Log::Info("Promos[i] [{0}]  data.ProductsData[i] [{1}]", Promos[index].Heading,
              products[index].Title);
    Promos[index].SetContent(products[index]);
    if (Promos[index].Heading.empty()) {
      Log::Error("Promos[{}] has came empty!", index);
    }
  }
  // Comes last, because subscribers read Promos.
  OnUpdate.Emit();
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
