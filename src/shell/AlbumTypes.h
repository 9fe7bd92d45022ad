#pragma once

/// Lists the components of the album and of the reward panel that fills it.
void AddAlbumTypes();
