#pragma once

/// The driver's animations that the code plays.
namespace Emotion {

/// In the seat.
inline constexpr auto kIdle = "car-idle";
inline constexpr auto kFun = "car-fun";
inline constexpr auto kSlowly = "car-slowly";
inline constexpr auto kStop = "car-stop";

/// At the finish, in this order.
inline constexpr auto kFinishJump = "jump";
inline constexpr auto kFinishFun = "fun";
inline constexpr auto kFinishIdle = "idle";

}  // namespace Emotion
