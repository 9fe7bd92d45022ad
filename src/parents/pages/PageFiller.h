#pragma once

#include <string>
#include <vector>

#include "parents/remote/IParentalContent.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

/// Writes a page's content into the page: when it wakes, and whenever the content changes.
class PageFiller : public Component {
 public:
  static void Describe(Schema<PageFiller>& schema);

  /// The web addresses of the text's link tags, in order.
  static std::vector<std::string> ExtractUrls(const std::string& text);
  /// Lets a tap on one of those links open it.
  static void AddExistingLinks(GameObject& textObject, const std::string& text);

 protected:
  /// Filling hides parts of the page, which must have woken before.
  int ExecutionOrder() const override { return 2; }
  void WhenAwake() override;
  virtual void Init() = 0;

  /// The built-in content names terms, which are shown in the current language; what the maker's
  /// servers send is shown as it comes.
  static std::string Words(const std::string& text);
  static void SetParagraph(Text& label, const std::string& text);
  /// Leaves the image as it is while the picture is still to come.
  static void ShowPicture(Image& image, const ImageData& picture);
  template <class Content>
  Content& RemoteContent() const {
    return *_remoteContent.As<Content>();
  }

 private:
  Ref<IParentalContent> _remoteContent;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
