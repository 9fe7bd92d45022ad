/*
 * Keeps the questions and answers of the FAQ and writes them into a fixed set of rows.
 * SetPageContent replaces the list with the received one and emits OnUpdate, on which PageFiller
 * runs Init again. Init creates no rows: it fills the existing ones from the top and hides those
 * left over.
 */
#include "parents/pages/FaqFiller.h"

#include "engine/content/Schema.h"
#include "engine/text/Text.h"
#include "foundations/target/Context.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages {

void DropDownContent::Describe(Schema<DropDownContent>& schema) {
  schema.Field("Heading", &DropDownContent::Heading);
  schema.Field("Paragraph", &DropDownContent::Paragraph);
}

void DropDownContent::SetContent(std::string heading, std::string paragraph) {
  Heading = std::move(heading);
  Paragraph = std::move(paragraph);
}

void FaqContent::Describe(Schema<FaqContent>& schema) {
  schema.Field("DropDowns", &FaqContent::DropDowns);
}

void FaqContent::SetPageContent(const ForParentsData& data) {
  // Data without an FAQ leaves the present list as it is and emits nothing.
  if (!data.FaqData) {
    return;
  }
  DropDowns.clear();
  for (const DropDownData& entry : *data.FaqData) {
    if (entry.Question.empty()) {
      // The size is the index that this entry is about to get; it is added even when empty.
      Log::Error("DropDown[{}] has came empty!", DropDowns.size());
    }
    DropDowns.emplace_back().SetContent(entry.Question, entry.Answer);
  }
  OnUpdate.Emit();
}

void FaqFiller::Describe(Schema<FaqFiller>& schema) {
  schema.Base<PageFiller>();
  schema.Field("_offlineAmazon", &FaqFiller::_offlineAmazon);
  schema.Field("_offlineAndroid", &FaqFiller::_offlineAndroid);
  schema.Field("_offlineIOS", &FaqFiller::_offlineIOS);
  schema.Field("_firstDropDown", &FaqFiller::_firstDropDown);
}

const FaqContent& FaqFiller::BuiltInFaq() const {
  if (Context::TargetStore() == Store::STORE_APPLE) {
    return *_offlineIOS;
  }
  // A store other than Apple's and Amazon's gets the Android list.
  return Context::TargetStore() == Store::STORE_AMAZON ? *_offlineAmazon : *_offlineAndroid;
}

void FaqFiller::Init() {
  Log::Info("FaqFiller Init");
  const auto& remote = RemoteContent<FaqContent>().DropDowns;
  const auto& entries = remote.empty() ? BuiltInFaq().DropDowns : remote;
  auto entry = entries.begin();
  // With ten children and the first question at 2, rows 2 to 8 are used. Five entries fill 2 to 6
  // and hide 7 and 8, which a longer list can show again.
  for (int index = _firstDropDown->SiblingIndex(); index < Owner().ChildCount() - 1; ++index) {
    GameObject& row = Owner().Child(index);
    row.SetActive(entry != entries.end());
    if (entry != entries.end()) {
      row.Child(0).FindInChildren<Text>(Search::All)->SetText(Words(entry->Heading));
      SetParagraph(*row.Child(1).FindInChildren<Text>(Search::All), entry->Paragraph);
      ++entry;
    }
  }
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents::Pages
