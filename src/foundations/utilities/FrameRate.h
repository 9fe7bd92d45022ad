#pragma once

namespace CoreUtils {

/// Moves a smoothed frame time, in seconds, a little towards this frame's.
float SmoothFrameTime(float smoothed);

/// Rounded up; 0 while no time has passed.
int FramesPerSecond(float frameTime);

}  // namespace CoreUtils
