#pragma once

#include "parents/shelf/AShelfItem.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace Kelvora::MoreApps {

/// A shelf item whose words are texts in the font of the current language.
class ShelfItem : public AShelfItem {
 public:
  static void Describe(Schema<ShelfItem>& schema);

 protected:
  void WhenStarted() override;

  void SetTitle(const std::string& text) override;
  void SetDescription(const std::string& text) override;
  void SetGetNowButtonText(const std::string& text) override;
  void SetFeatured(const std::string& text) override;
  bool HasFeaturedText() const override { return static_cast<bool>(featuredText); }

 private:
  const Ref<Font>& GetCurrentlyUsedFont() const;

  Ref<Text> title;
  Ref<Text> description;
  /// May be empty.
  Ref<Text> featuredText;
  Ref<Font> usedFontForThai;
  Ref<Font> usedFontForAll;
};

/// One kind of text serves for plain and rich words.
using ShelfItemText = ShelfItem;

}  // namespace Kelvora::MoreApps
