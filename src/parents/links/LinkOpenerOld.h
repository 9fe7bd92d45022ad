#pragma once

#include <string>

#include "engine/Scripting.h"
#include "engine/ui/events/Handlers.h"
#include "foundations/utilities/CommonAudioClips.h"

/// Opens the "privacy", "terms" and "contact_us" links of the `Text` on its object, at most once a
/// second, and tells no one.
class LinkOpenerOld : public Component, public IPointerClick {
 public:
  static void Describe(Schema<LinkOpenerOld>& schema);

  void OnPointerClick(const PointerEvent& event) override;
  void OnLinkPressed(const std::string& urlID) { OpenUrl(urlID); }
  Routine OpenUrl(std::string urlID);

 protected:
  void WhenDisabled() override { canOpenUrl = true; }

 private:
  bool canOpenUrl = true;
  Ref<CoreUtils::CommonAudioClips> _commonAudioClips;
};
