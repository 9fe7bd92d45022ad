/*
 * Builds the menu and pages on waking, then fills them as texts and pictures arrive.
 * CheckContentUpdate receives first the metadata and then the data document, which comes from the
 * cache if its hash is known there and from the web otherwise. ShowDocument hands the text to the
 * pages and sorts the pictures into _localImages and _webImages. Two routines work through these
 * lists, and when both sources are done FinishWhenAllPicturesArrived stores the document and hides
 * the preloader. Screen changes run separately through UpdateLayout.
 */
#include "parents/area/ForParentsController.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Json.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/ScrollArea.h"
#include "foundations/back/EscapeButtonClickHandler.h"
#include "foundations/curtains/SceneTransition.h"
#include "foundations/kit/SoundPlayer.h"
#include "foundations/preferences/AppStorage.h"
#include "foundations/web/WebContentRequester.h"
#include "parents/area/PageSetup.h"
#include "parents/gate/ParentalGateMath.h"
#include "parents/layout/MenuAdjuster.h"
#include "parents/layout/MenuItemAdjuster.h"
#include "parents/remote/ParentalCache.h"
#include "parents/seasonal/ThematicPopUp.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {
namespace {

constexpr float kLeaveSeconds = 1;
/// On each side of the pages, when the menu stands beside them.
constexpr float kPagesMargin = 32;

/// The object's group, which replaces one of the other direction.
template <class Wanted, class Other>
LinearLayout& UseLayout(GameObject& object) {
  // The other group is destroyed at once, not at the end of the frame, so that it is gone before
  // the wanted one is added.
  if (const Ref<Other> other = object.Find<Other>()) {
    other->DestroyComponentNow();
  }
  LinearLayout& group = object.Find<Wanted>() ? *object.Find<Wanted>() : *object.Add<Wanted>();
  group.SetControl(true, true);
  group.SetExpand(group.IsVertical(), !group.IsVertical());
  return group;
}

void SetTopInset(RectTransform& rect, float inset) {
  // The top offset is negative inwards: an inset of 120 sets y to -120. The other three offsets
  // stay as they are.
  rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -inset});
}

void DestroyChildren(GameObject& parent) {
  // Relies on DestroyNow taking the child out immediately; with a deferred destruction the count
  // would not fall and the loop would not end.
  while (parent.ChildCount() > 0) {
    parent.Child(parent.ChildCount() - 1).DestroyNow();
  }
}

}  // namespace

void ForParentsController::Describe(Schema<ForParentsController>& schema) {
  schema.Field("_settings", &ForParentsController::_settings);
  schema.Field("_useDefaultSettings", &ForParentsController::_useDefaultSettings);
  schema.Field("_canvas", &ForParentsController::_canvas);
  schema.Field("_menu", &ForParentsController::_menu);
  schema.Field("_menuItemsContainer", &ForParentsController::_menuItemsContainer);
  schema.Field("_pagesContainer", &ForParentsController::_pagesContainer);
  schema.Field("_viewport", &ForParentsController::_viewport);
  schema.Field("_preloader", &ForParentsController::_preloader);
  schema.Field("_menuItemTemplate", &ForParentsController::_menuItemTemplate);
  schema.Field("_webContentRequester", &ForParentsController::_webContentRequester);
  schema.Field("_pagesData", &ForParentsController::_pagesData);
  schema.Field("_pagesContent", &ForParentsController::_pagesContent);
  schema.Field("_onOpened", &ForParentsController::_onOpened);
  schema.Action("CheckContentUpdate", &ForParentsController::CheckContentUpdate);
  schema.Action("OnTextureDownloaded", &ForParentsController::OnTextureDownloaded);
  schema.Action("OnBackButtonClick", &ForParentsController::OnBackButtonClick);
  schema.Action("ResetOnClose", &ForParentsController::ResetOnClose);
  schema.Action("HidePreloader", &ForParentsController::HidePreloader);
  schema.Action("UpdateLayout", &ForParentsController::UpdateLayout);
  schema.Action("SetVerticalCanvas", &ForParentsController::SetVerticalCanvas);
  schema.Action("SetHorizontalCanvas", &ForParentsController::SetHorizontalCanvas);
}

void ForParentsController::WhenAwake() {
  // Has to come first, since the orientation and the pages below are both taken from _settings.
  if (!_useDefaultSettings) {
    _settings = ForParentsSettings::FromResources(_settings);
  }
  _keptContent->insert(_pagesContent.begin(), _pagesContent.end());
  EscapeButtonClickHandler::Subscribe(this, &ForParentsController::OnSystemBackButtonClick);
  Screen::Changed().Subscribe(this, &ForParentsController::UpdateLayout);
  _settings->ApplyOrientation();
  _preloader->Show();
  OnForParentsOpen->Emit();
  DestroyDefaultContent();
  CreateContent();
}

void ForParentsController::WhenStarted() {
  // Arranged before the event goes out, so its listeners find the final layout.
  UpdateLayout();
  _onOpened.Emit();
}

MenuAdjuster& ForParentsController::Menu() const {
  return *_menu->Owner().Find<MenuAdjuster>();
}

void ForParentsController::DestroyDefaultContent() const {
  // The pages decide for both containers: without a placeholder page, the menu's entries are left
  // alone too.
  if (_pagesContainer->ChildCount() > 0) {
    DestroyChildren(*_pagesContainer);
    DestroyChildren(*_menuItemsContainer);
  }
}

void ForParentsController::CreateContent() {
  Ref<MenuItemAdjuster> startItem;
  for (const Ref<PageData>& data : _pagesData) {
    if (std::ranges::count(_settings->HiddenPages, data) > 0) {
      continue;
    }
    MenuItemAdjuster& item = CreatePage(*data);
    // The first visible page is the fallback, and the active one replaces it. With A hidden and C
    // active, A, B, C gives B and then C; if the active page is itself hidden, B stays.
    if (!startItem || data == _settings->ActivePage) {
      startItem = item;
    }
  }
  if (startItem) {
    ShowPage(*startItem);
  }
}

MenuItemAdjuster& ForParentsController::CreatePage(const PageData& data) {
  const Ref<GameObject> page = Instantiate(*data.Content, {.parent = _pagesContainer});
  page->Find<Pages::PageSetup>()->SetUpPage(_settings);
  page->SetActive(false);

  const Ref<GameObject> entry = Instantiate(*_menuItemTemplate, {.parent = _menuItemsContainer});
  entry->SetName(data.Name);
  MenuItemAdjuster& item = *entry->Find<MenuItemAdjuster>();
  // The callback holds a plain pointer to this controller, so the menu entries must not outlive
  // it.
  item.Init(page, data.MenuIcon, [this](MenuItemAdjuster& chosen) { ShowPage(chosen); }, data.Name);
  return item;
}

void ForParentsController::ShowPage(MenuItemAdjuster& item) {
  // Choosing the open page again changes nothing, and does not switch the menu either.
  if (_activeItem == &item) {
    return;
  }
  if (_activeItem) {
    _activeItem->ResetItem();
  }
  _activeItem = item;
  Menu().SwitchMenu();
  item.Activate();
  // All pages share one scroll area, which has to be pointed at the page now shown.
  _pagesContainer->Find<ScrollArea>()->SetContent(RectTransform::Of(*item.Page));
}

void ForParentsController::OnSystemBackButtonClick() {
  // That press is the popup's or the gate's.
  if (ParentalGateMath::IsShown() ||
      (ThematicPopUp::Instance && ThematicPopUp::Instance->IsPopupShowed())) {
    return;
  }
  // The click is played here because OnBackButtonClick plays none. That method is virtual, so a
  // subclass's way back also answers the system button.
  Owner().Find<KXToolkitUIElements::UIKit::SoundPlayer>()->PlayClickSound();
  OnBackButtonClick();
}

void ForParentsController::OnBackButtonClick() {
  // By a second press the curtain's previous scene is this one, and the way back would lead here.
  if (_isLeaving) {
    return;
  }
  ResetOnClose();
  const Ref<SceneTransition> curtain = SceneTransition::_instance();
  if (curtain->previouSceneName.empty()) {
    Log::Info("THERE IS NO =SceneTransition._instance.previouSceneName=");
    return;
  }
  // Set only when there is a scene to return to, so a press that found none does not block later
  // ones.
  _isLeaving = true;
  curtain->LoadSceneAsyncWithTransition(curtain->previouSceneName, kLeaveSeconds);
}

void ForParentsController::ResetOnClose() const {
  _settings->ResetOrientation();
  OnForParentsClose->Emit();
}

void ForParentsController::UpdateLayout() const {
  if (MenuAdjuster::IsVertical()) {
    SetVerticalCanvas();
  } else {
    SetHorizontalCanvas();
  }
  // A closed drawer does not notice that the screen has changed.
  Menu().UpdateLayout();
}

void ForParentsController::SetVerticalCanvas() const {
  UseLayout<VerticalLayout, HorizontalLayout>(*_canvas).SetPadding(&Padding::right, 0);
  // The pages start below the menu's top bar; the horizontal layout takes this inset back to 0.
  SetTopInset(*_viewport, Menu().MenuTopHeight());
}

void ForParentsController::SetHorizontalCanvas() const {
  // Beside the pages the menu is always visible, even if it was inactive before the screen turned.
  _menu->Owner().SetActive(true);
  LinearLayout& row = UseLayout<HorizontalLayout, VerticalLayout>(*_canvas);
  row.SetPadding(&Padding::right, kPagesMargin);
  row.SetSpacing(kPagesMargin);
  SetTopInset(*_viewport, 0);
}

void ForParentsController::CheckContentUpdate(const std::string& text) {
  Log::Info("CheckContentUpdate");
  // Covers both kinds of document. A malformed one ends the wait, and the pages keep the content
  // they had.
  try {
    // What follows the metadata is the data, whatever it holds, so documents cannot form a chain.
    const auto meta = _currentMetaMd5Hash.empty() ? ForParentsMetaData::Parse(text) : std::nullopt;
    if (meta) {
      FollowMetaData(*meta);
    } else {
      SaveUpdatedContent(text);
    }
  } catch (const JsonError& error) {
    Log::Error("Skipped a malformed parents' document: {}", error.what());
    HidePreloader();
  }
}

void ForParentsController::FollowMetaData(const ForParentsMetaData& meta) {
  // Does two jobs: being no longer empty, it makes the next text count as data, and it is the key
  // under which that data is stored.
  _currentMetaMd5Hash = meta.Md5Hash;
  AppStorage::SetDomain(meta.Domain);
  if (ParentalCache::HasDocument(meta.Md5Hash)) {
    LoadExistContent();
  } else {
    _webContentRequester->GetRequest(meta.DataPath);
  }
}

// Stores nothing yet, whatever its name says; the document is saved once its pictures are in.
void ForParentsController::SaveUpdatedContent(const std::string& text) {
  Log::Info("SaveUpdatedContent");
  ShowDocument(text);
}

void ForParentsController::LoadExistContent() {
  Log::Info("LoadExistContent");
  const std::optional<std::string> text = ParentalCache::LoadDocument();
  // Text that is missing, does not parse or is not an object, such as a bare list, is unusable.
  // The cached document is then forgotten and the wait ends without new content.
  if (text && Json::TryParse(*text).value_or(Json()).IsObject()) {
    ShowDocument(*text);
    return;
  }
  ParentalCache::ForgetDocument();
  HidePreloader();
}

void ForParentsController::ShowDocument(const std::string& text) {
  // Parsed before anything is changed: if this throws, the previous data, its text and the pages
  // remain.
  _forParentsData = ForParentsData::Parse(text);
  _jsonData = text;
  // The words go to the pages before any picture is loaded, so they do not wait for downloads.
  SetTextContent();
  ParseImageData();
  LoadLocalImages();
  LoadWebImages();
}

void ForParentsController::SetTextContent() const {
  Log::Info("===SetTextContent===");
  for (const Ref<Pages::IParentalContent>& content : _pagesContent) {
    content->SetPageContent(_forParentsData);
  }
}

void ForParentsController::ParseImageData() {
  for (const Ref<ImageData>& image : _forParentsData.Pictures()) {
    (ParentalCache::IsListed(*image) ? _localImages : _webImages).push_back(image);
  }
}

Routine ForParentsController::LoadLocalImages() {
  while (!_localImages.empty()) {
    co_await NextFrame();
    const Ref<ImageData> image = _localImages.back();
    // No co_await stands between this and the push below. LoadWebImages, which waits for this list
    // to be empty, therefore cannot resume before a picture whose file has gone has joined its
    // list.
    _localImages.pop_back();
    if (const Ref<Texture> cached = ParentalCache::LoadPicture(*image)) {
      image->SetTexture(cached);
    } else {
      _webImages.push_back(image);
    }
  }
  // Needed when nothing has to be downloaded, since no arriving picture would then end the wait.
  FinishWhenAllPicturesArrived();
}

Routine ForParentsController::LoadWebImages() {
  // Pictures missing from the cache may still join _webImages until then, and a copy made earlier
  // would leave them out.
  co_await WaitUntil([this] { return _localImages.empty(); });
  // A copy, because pictures leave the list as they arrive.
  const std::vector lastToFirst(_webImages.rbegin(), _webImages.rend());
  for (const Ref<ImageData>& image : lastToFirst) {
    _webContentRequester->DownloadImage(image->ImgPath);
    co_await NextFrame();
  }
}

void ForParentsController::OnTextureDownloaded(const std::string& url,
                                               const Ref<Texture>& picture) {
  // The answer carries only its address, so the picture is found by rebuilding it: domain, slash,
  // path. An address that nobody waits for is ignored. If two entries share a path, each arrival
  // serves the first one still waiting.
  const auto waiting = std::ranges::find_if(_webImages, [&](const Ref<ImageData>& image) {
    return url == *AppStorage::CdnDomain + "/" + image->ImgPath;
  });
  if (waiting == _webImages.end()) {
    return;
  }
  // Copied out before the erase, which invalidates the iterator.
  const Ref<ImageData> image = *waiting;
  _webImages.erase(waiting);
  ParentalCache::SavePicture(*image, *picture);
  image->SetTexture(picture);
  FinishWhenAllPicturesArrived();
}

void ForParentsController::FinishWhenAllPicturesArrived() const {
  if (!_webImages.empty()) {
    return;
  }
  // Also a document whose pictures were all kept from before, such as one that changed only words.
  if (_forParentsData.IsWhole && !ParentalCache::HasDocument(_currentMetaMd5Hash)) {
    // Stored last, so a cached document is one whose pictures had all been dealt with; a visit
    // broken off earlier leaves none, and the next one downloads it again. The same goes for a
    // document not marked IsWhole, which is shown but not kept.
    ParentalCache::SaveDocument(_jsonData, _currentMetaMd5Hash);
  }
  HidePreloader();
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
