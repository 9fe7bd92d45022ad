#pragma once

#include <string_view>

namespace engine {

struct StyledText;

/// Whether the first letter belongs to a script that is written from right to left.
bool StartsRightToLeft(std::u32string_view characters);

/// Turns right-to-left lines that are stored as they are displayed, leftmost character first, back
/// into reading order, so that they join and wrap like any other. Other lines stay as they are.
void RestoreReadingOrder(StyledText& text);

}  // namespace engine
