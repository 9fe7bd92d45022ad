#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/content/Event.h"
#include "foundations/behaviours/Preloader.h"
#include "parents/area/ForParentsSettings.h"
#include "parents/remote/IParentalContent.h"

namespace engine {
class LayoutElement;
class RectTransform;
}  // namespace engine

class WebContentRequester;

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

class MenuAdjuster;
class MenuItemAdjuster;

/// Runs the parents' area: builds its pages and menu, fills them from the maker's documents or from
/// their cache, and leads back to the scene before it.
class ForParentsController : public Component {
 public:
  static void Describe(Schema<ForParentsController>& schema);

  void ShowPage(MenuItemAdjuster& item);
  virtual void OnBackButtonClick();
  void OnSystemBackButtonClick();
  void HidePreloader() const { _preloader->Hide(); }

  void UpdateLayout() const;
  void SetVerticalCanvas() const;
  void SetHorizontalCanvas() const;

  /// Takes the metadata, and then the data document that it names.
  void CheckContentUpdate(const std::string& text);
  void OnTextureDownloaded(const std::string& url, const Ref<Texture>& picture);

  static inline AppLocal<Signal<>> OnForParentsOpen;
  static inline AppLocal<Signal<>> OnForParentsClose;

 protected:
  /// The menu must be awake to be arranged.
  int ExecutionOrder() const override { return 1; }
  void WhenAwake() override;
  void WhenStarted() override;

 private:
  MenuAdjuster& Menu() const;
  void DestroyDefaultContent() const;
  void CreateContent();
  MenuItemAdjuster& CreatePage(const PageData& data);
  void ResetOnClose() const;

  void FollowMetaData(const ForParentsMetaData& meta);
  void SaveUpdatedContent(const std::string& text);
  void LoadExistContent();
  void ShowDocument(const std::string& text);
  void SetTextContent() const;
  void ParseImageData();
  /// Each takes one picture a frame. One whose file has gone joins the downloads.
  Routine LoadLocalImages();
  Routine LoadWebImages();
  /// Once no picture is awaited, the document is kept for the next visit and the wait ends.
  void FinishWhenAllPicturesArrived() const;

  /// The pages' contents outlive the scene, so that a later visit starts from what this one got.
  static inline AppLocal<std::unordered_set<Ref<Pages::IParentalContent>>> _keptContent;

  Ref<ForParentsSettings> _settings;
  bool _useDefaultSettings = false;
  Ref<GameObject> _canvas;
  Ref<LayoutElement> _menu;
  Ref<GameObject> _menuItemsContainer;
  Ref<GameObject> _pagesContainer;
  Ref<RectTransform> _viewport;
  Ref<KXToolkitUtilities::AppUtils::Preloader> _preloader;
  Ref<Template> _menuItemTemplate;
  Ref<WebContentRequester> _webContentRequester;
  std::vector<Ref<PageData>> _pagesData;
  std::vector<Ref<Pages::IParentalContent>> _pagesContent;
  /// In the first frame, when the whole scene is awake.
  Event<> _onOpened;

  Ref<MenuItemAdjuster> _activeItem;
  /// Empty until the metadata has come.
  std::string _currentMetaMd5Hash;
  std::string _jsonData;
  ForParentsData _forParentsData;
  /// Those that are still to be read from the cache, and to be downloaded.
  std::vector<Ref<ImageData>> _localImages;
  std::vector<Ref<ImageData>> _webImages;
  bool _isLeaving = false;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents

using KelvoraUtils::KXToolkitAppIntegration::ForParents::ForParentsController;
