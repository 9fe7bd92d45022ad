#pragma once

#include "parents/pages/PageFiller.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

/// A question and its answer.
struct DropDownContent {
  static void Describe(Schema<DropDownContent>& schema);

  void SetContent(std::string heading, std::string paragraph);

  std::string Heading;
  std::string Paragraph;
};

/// A list of questions.
struct FaqContent : IParentalContent {
  static void Describe(Schema<FaqContent>& schema);

  void SetPageContent(const ForParentsData& data) override;

  std::vector<DropDownContent> DropDowns;
};

/// Fills the rows of the FAQ page, which are its object's children from the first question to the
/// last but one. The store's built-in FAQ stands in until a remote one has come.
class FaqFiller : public PageFiller {
 public:
  static void Describe(Schema<FaqFiller>& schema);

 private:
  void Init() override;
  const FaqContent& BuiltInFaq() const;

  Ref<FaqContent> _offlineAmazon;
  Ref<FaqContent> _offlineAndroid;
  Ref<FaqContent> _offlineIOS;
  Ref<GameObject> _firstDropDown;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
