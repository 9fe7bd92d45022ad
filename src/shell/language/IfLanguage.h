#pragma once

/// Chooses the language of the interface for the rest of the app's life.
class IfLanguage {
 public:
  /// By the device's culture, and English for one that the game does not speak.
  static void Configure();

  /// Takes the variant of Portuguese or English that the device prefers; false when there is none.
  static bool SetRegionalLanguage();
};
