#pragma once

/// Lets content name what the games of both families share: the mission loader, which starts them,
/// and the scenery at the sides of a game.
void AddSharedMiniGameTypes();
