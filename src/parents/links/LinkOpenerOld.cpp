/*
 * Opens the maker's links, either from a click on the text or from an action that passes the id,
 * with both paths meeting in OpenUrl.
 */
#include "parents/links/LinkOpenerOld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SimpleSoundPlayer.h"
#include "engine/content/Schema.h"
#include "engine/text/Text.h"
#include "engine/ui/events/PointerEvent.h"
#include "foundations/native/MyNativeBindings.h"
#include "parents/links/MakerLinks.h"

namespace {

constexpr float kGuardSeconds = 1;

}  // namespace

void LinkOpenerOld::Describe(Schema<LinkOpenerOld>& schema) {
  schema.Field("_commonAudioClips", &LinkOpenerOld::_commonAudioClips);
  schema.Action("OnLinkPressed", &LinkOpenerOld::OnLinkPressed);
}

void LinkOpenerOld::OnPointerClick(const PointerEvent& event) {
  if (const auto link = Owner().Find<Text>()->LinkAt(event.position)) {
    OpenUrl(link->id);
  }
}

Routine LinkOpenerOld::OpenUrl(std::string urlID) {
  // Played before the guard is checked, so a press that is refused still clicks.
  SimpleSoundPlayer::PlaySound(_commonAudioClips->clickClip);
  if (!canOpenUrl) {
    co_return;
  }
  canOpenUrl = false;
  // An unknown id gives an empty address: nothing opens, yet the guard is held for the full
  // second.
  if (const std::string url = MakerLinks::AddressOf(urlID); !url.empty()) {
    KXToolkitUtilities::NativeBindings::MyNativeBindings::OpenURL(url);
  }
  co_await Delay(kGuardSeconds);
  Log::Info("CAN OPEN URL");
  canOpenUrl = true;
}
