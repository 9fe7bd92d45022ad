#pragma once

#include "parents/pages/PageFiller.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

/// The words and the picture of the home page.
struct HomeContent : IParentalContent {
  static void Describe(Schema<HomeContent>& schema);

  void SetPageContent(const ForParentsData& data) override;

  std::string Heading;
  std::string Paragraph;
  Ref<ImageData> ImgData;
};

/// Fills the home page.
class AboutUsFiller : public PageFiller {
 public:
  static void Describe(Schema<AboutUsFiller>& schema);

 private:
  void Init() override;
  void OnPictureArrived() const;

  Ref<Text> _heading;
  Ref<Text> _paragraph;
  Ref<Image> _image;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
