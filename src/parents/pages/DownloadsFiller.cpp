/*
 * Builds one row for each download in the remote content and deletes downloads on request.
 * PageFiller's WhenAwake, which subscribes to content updates, is overridden with an empty one, so
 * Init runs from WhenStarted and the rows are not rebuilt later. A row's object name is its
 * download's key, and RemoveItem uses it to find the entry to drop. A second tap and the
 * delete-all button both end in RemoveItem, which keeps the content, the rows and the button in
 * step.
 */
#include "parents/pages/DownloadsFiller.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "parents/pages/DownloadsContent.h"
#include "platform/Alerts.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {
namespace {

constexpr Color kMarkedTint{0.5F, 0.5F, 0.5F, 1};
constexpr float kTintSeconds = 0.2F;
constexpr float kMarkedSeconds = 2;

}  // namespace

void DownloadsFiller::Describe(Schema<DownloadsFiller>& schema) {
  schema.Base<PageFiller>();
  schema.Field("_heading", &DownloadsFiller::_heading);
  schema.Field("_paragraph", &DownloadsFiller::_paragraph);
  schema.Field("_deleteButton", &DownloadsFiller::_deleteButton);
  schema.Field("_itemContainer", &DownloadsFiller::_itemContainer);
  schema.Action("OnDeleteAll", &DownloadsFiller::OnDeleteAll);
}

void DownloadsFiller::WhenStarted() {
  Init();
}

void DownloadsFiller::Init() {
  Log::Info("DownloadsFiller Init");
  const auto& content = RemoteContent<DownloadsContent>();
  _heading->SetText(Words(content.Heading));
  _paragraph->SetText(Words(content.Paragraph));

  GameObject& first = _itemContainer->Child(0);
  // With no downloads the template is hidden rather than destroyed.
  first.SetActive(!content.DownloadsIcons.empty());
  _deleteButton->SetActive(!content.DownloadsIcons.empty());
  Ref<GameObject> item;
  for (const DownloadsIcon& download : content.DownloadsIcons) {
    // The template itself becomes the first row and the rest are copies of it: three downloads
    // make two copies.
    item = item ? Instantiate(first, {.parent = _itemContainer}) : Ref(first);
    item->SetName(download.Key);
    item->Find<Image>()->SetSprite(download.Icon);
    item->Find<Button>()->onClick.Subscribe(this, [this, item] { OnClick(item); });
  }
}

void DownloadsFiller::OnClick(const Ref<GameObject>& item) {
  if (item->Child(0).IsActiveSelf()) {
    RemoveItem(*item);
  } else {
    MarkForAWhile(item);
  }
}

// No routine, which would stop with the page and leave the item marked for good.
Task<> DownloadsFiller::MarkForAWhile(Ref<GameObject> item) {
  item->Child(0).SetActive(true);
  Tweens::Tint(*item->Find<Image>(), kMarkedTint, kTintSeconds).Eased(Ease::OutSine);
  // These two seconds are the time for the second tap, as OnClick deletes a row whose mark is
  // still active.
  co_await Delay(kMarkedSeconds);
  // A second tap may have destroyed the row during the wait.
  if (item) {
    item->Child(0).SetActive(false);
    Tweens::Tint(*item->Find<Image>(), Color::White(), kTintSeconds).Eased(Ease::InSine);
  }
}

void DownloadsFiller::RemoveItem(GameObject& item) const {
  auto& content = RemoteContent<DownloadsContent>();
  // The name is the key set in Init, and is read before the object is destroyed.
  content.RemoveItem(item.Name());
  item.Destroy();
  _deleteButton->SetActive(!content.DownloadsIcons.empty());
}

void DownloadsFiller::OnDeleteAll() {
  // The alert may outlast the page.
  const auto removeAll = [self = Ref(this)] {
    if (self) {
      self->RemoveAllItems();
    }
  };
  App::Get<platform::Alerts>().Show({.title = "Are you sure?",
                                     .message = "All downloads will be deleted.",
                                     .buttons = {{"Yes", removeAll}, {"Cancel"}}});
}

void DownloadsFiller::RemoveAllItems() const {
  // Runs backwards, so that a removed child cannot shift the ones still to be visited.
  for (int index = _itemContainer->ChildCount() - 1; index >= 0; --index) {
    RemoveItem(_itemContainer->Child(index));
  }
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
