#pragma once

// What the app asks of the device. Each is one per app: `App::Get<OrientationSettings>()`.
namespace platform {

enum class ScreenOrientation {
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation,
};

/// How the screen may turn. A desktop window keeps the shape that its user gives it.
struct OrientationSettings {
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  bool allowLandscapeLeft = true;
  bool allowLandscapeRight = true;
  bool allowPortrait = false;
  bool allowPortraitUpsideDown = false;

  bool operator==(const OrientationSettings&) const = default;
};

/// How much effort drawing may take.
struct QualitySettings {
  /// The highest level of detail that materials may use.
  int shaderDetail = 200;
  /// Samples per pixel; 0 is off.
  int multisampling = 4;
};

/// What the app allows the engine to report about its use. This engine reports nothing anyway.
struct EngineAnalyticsSettings {
  bool enabled = true;
  bool deviceStatistics = true;
  bool performanceReporting = true;
  bool limitUserTracking = false;
  bool initializeOnStartup = true;
};

}  // namespace platform
