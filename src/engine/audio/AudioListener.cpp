/*
 * Remembers the listener that was enabled last. When that one is off, there is no place at all,
 * even if an earlier listener is still on.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/AppLocal.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

const AppLocal<Ref<AudioListener>> kLatest;

}  // namespace

std::optional<Vec2> AudioListener::Place() {
  if (!kLatest || !kLatest->IsActiveAndEnabled()) {
    return std::nullopt;
  }
  return Vec2(kLatest->Owner().Position());
}

void AudioListener::WhenEnabled() {
  *kLatest = this;
}

}  // namespace engine
