#pragma once

/// Lets content name the mission loader, which starts the games of both families.
void AddMissionLoaderTypes();
