#pragma once

#include <string>

#include "engine/Scripting.h"

namespace engine {
class AudioClip;
class Image;
class Sprite;
}  // namespace engine

namespace Kelvora::MoreApps {

struct ShelfItemInfo;

/// With `canOpenApp`, `dontUseAppStoreOverlay`, the bundle id and the store address.
using ShelfItemClickDelegate = Signal<bool, bool, const std::string&, const std::string&>;

/// One app on a shelf: its picture, its words and its button.
class AShelfItem : public Component {
 public:
  enum class ItemType { BigBanner, SmallBanner };

  static void Describe(Schema<AShelfItem>& schema);

  void SetItemInfo(const Ref<Sprite>& picture, const ShelfItemInfo& info);
  void SetItemType(ItemType type) { itemType = type; }
  /// Labels the button by whether the app is installed.
  void UpdateIfCanOpenApp();
  void OnGetNowButtonPressed();

  /// With the bundle id, the item's place from 1, whether the app is installed, and "banner" or
  /// "list".
  static inline AppLocal<Signal<const std::string&, int, bool, const std::string&>>
      OnGetNowButtonClicked;
  ShelfItemClickDelegate OnItemClick;

  std::string url;
  std::string bundleId;
  bool canOpenApp = false;
  ItemType itemType = ItemType::SmallBanner;

 protected:
  virtual void SetTitle(const std::string& text) = 0;
  virtual void SetDescription(const std::string& text) = 0;
  virtual void SetGetNowButtonText(const std::string& text) = 0;
  virtual void SetFeatured(const std::string& text) = 0;
  virtual bool HasFeaturedText() const = 0;

  /// Its child "Text" is the label.
  Ref<GameObject> getNowButton;

 private:
  void DisableButton() const;

  Ref<Image> icon;
  Ref<AudioClip> clickSound;
  bool _dontUseAppStoreOverlay = false;
};

}  // namespace Kelvora::MoreApps
