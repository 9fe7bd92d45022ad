#pragma once

// Both are stored by member name: renumbering is harmless, and renaming loses the stored values.

enum class AppSection { Core = 0, Gameplay = 1, Parental = 2, ABTest = 4 };

enum class AppStorageKey {
  Meta,
  Data,
  ImagesMd5,
  MusicVolume,
  SfxVolume,
  ThematicMode,
  MainABTestStatus,
  UnknownExperiment,
  ParentalGate,
  MainExperiment,
  Orientation,
};
