/*
 * Hides the placeholder on waking if its pack is listed in `PackPriority`; for an unlisted pack it
 * logs an error and leaves the placeholder as it was.
 */
#include "shell/gallery/PlugController.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "services/progress/Variables.h"

void PlugController::Describe(Schema<PlugController>& schema) {
  schema.Field("_plug", &PlugController::_plug);
  schema.Field("_nextPack", &PlugController::_nextPack);
}

void PlugController::WhenAwake() {
  if (std::ranges::count(Variables::PackPriority, _nextPack) == 0) {
    Log::Error("Pack {0} not found in PackPriority array.", EnumName(_nextPack));
    return;
  }
  _plug->SetActive(false);
}
