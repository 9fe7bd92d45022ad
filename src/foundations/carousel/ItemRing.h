#pragma once

#include "engine/Scripting.h"

namespace CoreUtils::CustomScrollView {

/// Makes the row of a holder's children endless: each call moves at most one of them to the other
/// end, orders their drawing by side, and hides those that are far from the world's origin.
void TurnRing(GameObject& holder, float spacing);

}  // namespace CoreUtils::CustomScrollView
