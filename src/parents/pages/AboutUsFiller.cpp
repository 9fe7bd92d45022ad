/*
 * Takes the home page's words and picture from the received data and puts them on the page. The
 * picture may arrive later than the words, so the page also listens for its update.
 */
#include "parents/pages/AboutUsFiller.h"

#include "engine/content/Schema.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Image.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

void HomeContent::Describe(Schema<HomeContent>& schema) {
  schema.Field("Heading", &HomeContent::Heading);
  schema.Field("Paragraph", &HomeContent::Paragraph);
  schema.Field("ImgData", &HomeContent::ImgData);
}

void HomeContent::SetPageContent(const ForParentsData& data) {
  // Data without a home entry leaves the earlier content in place and notifies no one.
  if (!data.HomeData) {
    return;
  }
  ImgData = data.HomeData;
  Heading = data.HomeData->Title;
  Paragraph = data.HomeData->Description;
  // Emitted last, so listeners find all three fields filled.
  OnUpdate.Emit();
}

void AboutUsFiller::Describe(Schema<AboutUsFiller>& schema) {
  schema.Base<PageFiller>();
  schema.Field("_heading", &AboutUsFiller::_heading);
  schema.Field("_paragraph", &AboutUsFiller::_paragraph);
  schema.Field("_image", &AboutUsFiller::_image);
}

void AboutUsFiller::Init() {
  Log::Info("AboutUsFiller Init");
  const auto& content = RemoteContent<HomeContent>();
  _heading->SetText(Words(content.Heading));
  SetParagraph(*_paragraph, content.Paragraph);
  // Needs ImgData to be set, so the content must have been filled before.
  ShowPicture(*_image, *content.ImgData);
  content.ImgData->OnUpdate.Subscribe(this, &AboutUsFiller::OnPictureArrived);
}

void AboutUsFiller::OnPictureArrived() const {
  Log::Info("AboutUsFiller OnUpdate");
  ShowPicture(*_image, *RemoteContent<HomeContent>().ImgData);
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
