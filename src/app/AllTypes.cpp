#include "app/AllTypes.h"

#include <mutex>

#include "engine/audio/AudioTypes.h"

namespace {

void AddEngineTypes() {
  engine::AddAudioTypes();
}

void AddGameTypes() {}

}  // namespace

void AddAllTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    AddEngineTypes();
    AddGameTypes();
  });
}
