#pragma once

/// Lists the components and data assets of the newer family of mini-games.
void AddNewerMiniGameTypes();
