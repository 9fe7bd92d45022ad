/*
 * Takes pivot and position from the image's sprite, which must be set before this wakes.
 */
#include "shell/album/SheetPlacement.h"

#include "engine/ui/widgets/Image.h"

void SheetPlacement::WhenAwake() {
  const Ref<Image> image = Owner().Find<Image>();
  image->GetRect().SetPivot(image->GetSprite()->Pivot());
  Owner().SetLocalPosition(image->GetSprite()->Place());
}
