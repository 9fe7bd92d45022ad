#pragma once

#include "engine/graphics/DrawList.h"

/// How many pixels the display shades for the frame, as a multiple of the screen's: those of each
/// triangle inside its batch's clipping, painted back to front. (A software driver leaves out what
/// a later opaque triangle hides of a whole tile.) It looks at one pixel in every square of four by
/// four.
double ShadedScreens(const engine::DrawList& frame);
