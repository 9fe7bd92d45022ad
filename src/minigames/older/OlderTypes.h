#pragma once

/// Lets content use the components of the drag-and-drop mini-games.
void AddOlderMiniGameTypes();
