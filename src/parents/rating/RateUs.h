#pragma once

#include "engine/Scripting.h"

/// Asks for a review in the way of the build's store, at most once in three days.
class RateUs : public Component {
 public:
  static constexpr const char* RateUsDialoguePreferencesKey_Score = "RateUsDialogue_Score";
  static constexpr const char* RateUsDialoguePreferencesKey_Rated = "RateUsDialogue_Rated";
  static constexpr const char* RateUsDialoguePreferencesKey_LastShownTime =
      "RateUsDialoguePreferencesKey_LastShownTime";

  /// `isCounter` tells that the score has asked for it; an alert then comes without a pause.
  void ShowRateUsPopup(bool isCounter);
  /// Shows it once the score has reached `firstScore`, and from then on `repeatedScore`.
  void ShowIfNeeded(int firstScore, int repeatedScore);

  static int GetScore();
  static void SetScore(int score);
  static void IncreamentScore(int increment) { SetScore(GetScore() + increment); }
  /// Whether the prompt has ever been shown.
  static bool GetRated();
  static void SetRated(int rated);

  static inline AppLocal<Ref<RateUs>> instance;

 protected:
  void WhenStarted() override;

 private:
  Routine RequestReviewAndroid();
  Routine RequestReviewAmazon(bool isCounter);
};
