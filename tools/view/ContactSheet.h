#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"

namespace view {

/// Pictures of one size in rows, shrunk as far as needed to be seen at a glance. One stays as it
/// is.
engine::Bitmap LayOut(const std::vector<engine::Bitmap>& pictures);

}  // namespace view
