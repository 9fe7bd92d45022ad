/*
 * Ties the shared sounds to the field names that content fills in, so a changed string here needs
 * the same change in the content that uses it.
 */
#include "foundations/utilities/CommonAudioClips.h"

#include "engine/content/Schema.h"

namespace CoreUtils {

void CommonAudioClips::Describe(Schema<CommonAudioClips>& schema) {
  schema.Field("clickClip", &CommonAudioClips::clickClip);
  schema.Field("parentalGateNumberClickClip", &CommonAudioClips::parentalGateNumberClickClip);
  schema.Field("parentalGateRightClip", &CommonAudioClips::parentalGateRightClip);
  schema.Field("parentalGateWrongClip", &CommonAudioClips::parentalGateWrongClip);
  schema.Field("getClip", &CommonAudioClips::getClip);
}

}  // namespace CoreUtils
