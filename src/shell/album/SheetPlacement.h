#pragma once

#include "engine/Scripting.h"

/// Puts its object's image where that part is drawn on its sheet, so that the parts of a sheet come
/// together as the whole drawing.
class SheetPlacement : public Component {
 protected:
  void WhenAwake() override;
};
