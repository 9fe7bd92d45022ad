#pragma once

#include "engine/ui/events/Handlers.h"
#include "parents/links/LinkOpener.h"

/// Opens the links of the `Text` on its object, and dims the one that is pressed.
class LinkOpenerText : public LinkOpener,
                       public IPointerClick,
                       public IPointerDown,
                       public IPointerUp,
                       public IPointerExit {
 public:
  static void Describe(Schema<LinkOpenerText>& schema);

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { ReplaceInText(_alphaTag, ""); }
  void OnPointerExit(const PointerEvent& /*event*/) override { ReplaceInText(_alphaTag, ""); }

 protected:
  void WhenStarted() override;

 private:
  void ReplaceInText(const std::string& from, const std::string& to);

  std::string _alphaTag = "<alpha=#BB>";
};
