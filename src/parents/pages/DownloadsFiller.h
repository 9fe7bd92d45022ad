#pragma once

#include "parents/area/PageSetup.h"
#include "parents/pages/PageFiller.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

/// The root of the downloads page.
class DownloadsController : public PageSetup {};

/// Lists the downloads when the page is first shown. A tap marks one, and a second tap deletes it.
class DownloadsFiller : public PageFiller {
 public:
  static void Describe(Schema<DownloadsFiller>& schema);

  /// Asks first.
  void OnDeleteAll();
  void OnClick(const Ref<GameObject>& item);
  void RemoveItem(GameObject& item) const;
  void RemoveAllItems() const;

 protected:
  void WhenAwake() override {}
  void WhenStarted() override;

 private:
  void Init() override;
  Task<> MarkForAWhile(Ref<GameObject> item);

  Ref<Text> _heading;
  Ref<Text> _paragraph;
  Ref<GameObject> _deleteButton;
  /// Its first child is the item that the others are copied from; an item's first child is its
  /// mark.
  Ref<GameObject> _itemContainer;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
