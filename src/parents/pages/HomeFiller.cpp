/*
 * Shows the promoted products in pairs of blocks, where an image block and a text block with the
 * same index belong to one product. Init fills the texts at once and subscribes to the pictures,
 * which may arrive later. Each arrival runs ShowIcons or ShowGalleries over the whole page again,
 * so neither needs to know which picture came. Icons appear one by one, but galleries wait for
 * each other.
 */
#include "parents/pages/HomeFiller.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/behaviours/SwipeableGallery.h"
#include "parents/links/LinkOpener.h"
#include "parents/pages/ProductsContent.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {
namespace {

/// The children of a text block.
enum TextBlockPart { HeadingHolder, ParagraphHolder, PlainButton, IconButton };

// An empty gallery counts as complete, so a product without pictures does not hold back the
// others.
bool HasAllPictures(const PromoBlockContent& promo) {
  return std::ranges::all_of(
      promo.Gallery, [](const Ref<ImageData>& image) { return static_cast<bool>(image->Texture); });
}

}  // namespace

void HomeFiller::Describe(Schema<HomeFiller>& schema) {
  schema.Base<PageFiller>();
  schema.Field("_imageBlocks", &HomeFiller::_imageBlocks);
  schema.Field("_textBlocks", &HomeFiller::_textBlocks);
}

// Returns a copy cut to the number of image blocks: five products and three blocks give the first
// three. The copied entries still refer to the same ImageData, so a texture that arrives later is
// seen through them.
std::vector<PromoBlockContent> HomeFiller::ShownPromos() const {
  std::vector<PromoBlockContent> promos = RemoteContent<ProductsContent>().Promos;
  promos.resize(std::min(promos.size(), _imageBlocks.size()));
  return promos;
}

void HomeFiller::Init() {
  Log::Info("HomeFiller Init");
  const std::vector<PromoBlockContent> promos = ShownPromos();
  for (std::size_t index = 0; index < _imageBlocks.size(); ++index) {
    _imageBlocks[index]->SetActive(index < promos.size());
    // The checked access throws if there are fewer text blocks than image blocks; the unchecked
    // indexing further down relies on that.
    _textBlocks.at(index)->SetActive(index < promos.size());
  }
  for (std::size_t index = 0; index < promos.size(); ++index) {
    FillTextBlock(*_textBlocks[index], promos[index]);
    for (const Ref<ImageData>& image : promos[index].Gallery) {
      image->OnUpdate.Subscribe(this, &HomeFiller::OnGalleryImageArrived);
    }
  }
  // Some pictures may be here already, so both run once without waiting for an update.
  ShowIcons();
  ShowGalleries();
}

void HomeFiller::FillTextBlock(GameObject& block, const PromoBlockContent& promo) {
  block.Child(HeadingHolder).Child(0).Find<Text>()->SetText(Words(promo.Heading));
  block.Child(ParagraphHolder).Child(0).Find<Text>()->SetText(Words(promo.Paragraph));

  const bool hasIcon = static_cast<bool>(promo.ButtonIconData);
  block.Child(PlainButton).SetActive(!hasIcon);
  block.Child(IconButton).SetActive(hasIcon);
  // Exactly one of the two buttons is active, and only that one gets a caption and a link.
  GameObject& button = block.Child(hasIcon ? IconButton : PlainButton);
  button.FindInChildren<Text>(Search::All)->SetText(Words(promo.ButtonName));
  WireButton(button, promo.ButtonClickUrl);
  if (hasIcon) {
    promo.ButtonIconData->OnUpdate.Subscribe(this, &HomeFiller::OnIconArrived);
  }
}

void HomeFiller::WireButton(GameObject& button, const std::string& url) {
  const Ref<LinkOpener> opener = button.Find<LinkOpener>();
  // Init runs again on each content update, so the link and the handler of the previous filling
  // are taken off before new ones are added.
  opener->ClearLinks();
  opener->AddLink(url);
  Event<>& onClick = button.Find<Button>()->onClick;
  onClick.Unsubscribe(this);
  // The address is captured by value, since the promo it comes from lives in a local list of Init.
  onClick.Subscribe(this, [opener, url] {
    Log::Info("--------------------------- {}", url);
    opener->OnButtonClick(url);
  });
}

void HomeFiller::OnIconArrived(const Ref<Texture>& picture) const {
  Log::Info("HomeFiller button icon OnUpdate{}", picture->Name());
  ShowIcons();
}

void HomeFiller::OnGalleryImageArrived(const Ref<Texture>& picture) const {
  Log::Info("HomeFiller gallery image OnUpdate{}", picture->Name());
  ShowGalleries();
}

void HomeFiller::ShowIcons() const {
  const std::vector<PromoBlockContent> promos = ShownPromos();
  for (std::size_t index = 0; index < promos.size(); ++index) {
    if (const Ref<ImageData>& icon = promos[index].ButtonIconData) {
      ShowPicture(*_textBlocks[index]->Child(IconButton).Child(0).Find<Image>(), *icon);
    }
  }
}

void HomeFiller::ShowGalleries() const {
  const std::vector<PromoBlockContent> promos = ShownPromos();
  // With galleries of three and two pictures, both stay invisible until the fifth has arrived.
  const bool haveArrived = std::ranges::all_of(promos, HasAllPictures);
  for (std::size_t index = 0; index < promos.size(); ++index) {
    GameObject& gallery = _imageBlocks[index]->Child(0).Child(0);
    // Until then a gallery still holds the pictures of some earlier product.
    const bool shows = haveArrived && !promos[index].Gallery.empty();
    // Hides through transparency, which leaves the gallery object active.
    gallery.Find<CanvasGroup>()->SetAlpha(shows ? 1 : 0);
    if (shows) {
      gallery.Find<KXToolkitUtilities::AppUtils::SwipeableGallery>()->SetContent(
          promos[index].GetGalleryContent());
    }
  }
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
