/*
 * Adds pointer handling to the link opener: pressing inserts a tag before the link's words,
 * releasing or leaving removes it, and a click goes to the base class's OpenUrl.
 */
#include "parents/links/LinkOpenerText.h"

#include "engine/content/Schema.h"
#include "engine/text/Text.h"
#include "engine/text/layout/StyledText.h"
#include "engine/ui/events/PointerEvent.h"
#include "foundations/target/Context.h"

void LinkOpenerText::Describe(Schema<LinkOpenerText>& schema) {
  schema.Base<LinkOpener>();
  schema.Field("_alphaTag", &LinkOpenerText::_alphaTag);
}

void LinkOpenerText::WhenStarted() {
  if (Context::TargetStore() == Store::STORE_AMAZON) {
    // Only what a parent reads: the links' ids are the addresses that the page registered.
    Text& label = *Owner().Find<Text>();
    label.SetText(StyledText::ReplaceShown(label.GetText(), ".net", ".com"));
  }
}

void LinkOpenerText::OnPointerClick(const PointerEvent& event) {
  if (const auto link = Owner().Find<Text>()->LinkAt(event.position)) {
    OpenUrl(link->id);
  }
}

void LinkOpenerText::OnPointerDown(const PointerEvent& event) {
  if (const auto link = Owner().Find<Text>()->LinkAt(event.position)) {
    // The leading ">" limits the match to words that directly follow a tag.
    ReplaceInText(">" + link->text, ">" + _alphaTag + link->text);
  }
}

void LinkOpenerText::ReplaceInText(const std::string& from, const std::string& to) {
  // An empty search text matches everywhere and would never finish; this happens when the tag is
  // set to nothing.
  if (from.empty()) {
    return;
  }
  Text& label = *Owner().Find<Text>();
  std::string text = label.GetText();
  // The search resumes behind the inserted text. The tag itself ends in ">", so ">Terms" occurs
  // again inside its own replacement and would otherwise be replaced forever.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  label.SetText(text);
}
