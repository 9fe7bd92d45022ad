#pragma once

#include "engine/Scripting.h"
#include "engine/audio/AudioClip.h"

namespace CoreUtils {

/// The interface sounds that several screens share.
class CommonAudioClips : public DataAsset {
 public:
  static void Describe(Schema<CommonAudioClips>& schema);

  Ref<AudioClip> clickClip;
  Ref<AudioClip> parentalGateNumberClickClip;
  Ref<AudioClip> parentalGateRightClip;
  Ref<AudioClip> parentalGateWrongClip;
  Ref<AudioClip> getClip;
};

}  // namespace CoreUtils
