#pragma once

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/core/Vectors.h"

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Clamp01(float value) {
  return std::clamp(value, 0.0F, 1.0F);
}

/// Unlike `std::clamp`, safe when the bounds cross: `low` is tried first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : std::min(value, high);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
  return from + (to - from) * t;
}

/// Between two numbers, vectors or colours; `t` is held to 0 to 1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Equal but for the last few bits.
bool Approximately(float a, float b);

/// The nearest whole number; a half goes to the even one.
int RoundToInt(double value);

/// -1 below zero, otherwise 1.
float Sign(float value);

/// `value` brought into 0 to `length`.
float Repeat(float value, float length);

/// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

float MoveTowards(float current, float target, float maxDistance);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds and
/// never overshoots. `velocity` carries over between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

}  // namespace engine
