#pragma once

/// Lists what the content may name of the track, its pickups, the camera and the background.
void AddTrackTypes();
