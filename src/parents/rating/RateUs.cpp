/*
 * Decides when to ask for a review and starts the dialogue of the target store. ShowIfNeeded
 * compares the stored score with a threshold and calls ShowRateUsPopup, which can also be called
 * directly and applies the waiting time in both cases. Score, rated flag and last time are kept in
 * Preferences, so they outlast the session.
 */
#include "parents/rating/RateUs.h"

#include <cmath>

#include "engine/core/Enum.h"
#include "engine/core/ParseInteger.h"
#include "engine/storage/Preferences.h"
#include "foundations/native/MyNativeBindings.h"
#include "foundations/target/Context.h"
#include "parents/rating/RateUsLocalization.h"
#include "platform/Alerts.h"
#include "platform/Product.h"
#include "platform/ReviewFlow.h"

namespace {

// Three days of 86400 seconds.
constexpr double kSecondsBetweenPrompts = 259200;
constexpr float kAlertPauseSeconds = 1;

void MarkShownNow() {
  Preferences::SetString(RateUs::RateUsDialoguePreferencesKey_LastShownTime,
                         std::to_string(Time::UnixSeconds()));
}

/// A time that cannot be read starts the wait afresh.
double SecondsSinceLastShown() {
  const std::string text =
      Preferences::GetString(RateUs::RateUsDialoguePreferencesKey_LastShownTime);
  // With nothing stored the last time counts as 0, the Unix epoch, so the first request is not
  // held back.
  const auto last = ParseInteger<std::int64_t>(text.empty() ? "0" : text);
  if (!last) {
    MarkShownNow();
    Log::Error("Failed to parse lastTimeShown!");
    return 0;
  }
  // The absolute value keeps a clock that was set back from blocking the prompt: a stored time
  // four days ahead counts as four days passed.
  return std::abs(static_cast<double>(Time::UnixSeconds()) - static_cast<double>(*last));
}

void OpenAmazonPage() {
  KXToolkitUtilities::NativeBindings::MyNativeBindings::OpenURL(
      "amzn://apps/android?p=" + App::Get<platform::Product>().identifier);
}

}  // namespace

void RateUs::WhenStarted() {
  // The first one to start becomes the instance and survives scene changes; later ones do not
  // replace it.
  if (!instance) {
    instance = this;
    Owner().KeepAcrossScenes();
  }
}

void RateUs::ShowRateUsPopup(bool isCounter) {
  Log::Info("ShowRateUsPopup is called");
  if (SecondsSinceLastShown() < kSecondsBetweenPrompts) {
    Log::Info("Short time Show Popup not shown");
    return;
  }
  // The time, flag and score are written before the store is asked, so a request that fails also
  // starts a new wait.
  MarkShownNow();
  SetRated(1);
  SetScore(0);
  Log::Info("Show Popup");
  if (Context::TargetStore() == Store::STORE_AMAZON) {
    RequestReviewAmazon(isCounter);
  } else if (Context::TargetStore() == Store::STORE_GOOGLE_PLAY) {
    RequestReviewAndroid();
  }
}

Routine RateUs::RequestReviewAndroid() {
  auto& flow = App::Get<platform::ReviewFlow>();
  // The review information has to be fetched before the flow can be launched; on an error nothing
  // is shown and the error's name is logged.
  const platform::ReviewInfo info = co_await flow.Request();
  if (info.error == platform::ReviewError::NoError) {
    flow.Launch(info);
  } else {
    Log::Info(EnumName(info.error));
  }
}

Routine RateUs::RequestReviewAmazon(bool isCounter) {
  if (!isCounter) {
    co_await Delay(kAlertPauseSeconds);
  }
  App::Get<platform::Alerts>().Show(
      {.title = RateUsLocalization::GetDefaultLanguageRateUsTitle(),
       .message = RateUsLocalization::GetDefaultLanguageRateUsDescription(),
       .buttons = {{RateUsLocalization::GetDefaultLanguageRateUsNow(), OpenAmazonPage},
                   {RateUsLocalization::GetDefaultLanguageRateUsLater()}}});
}

void RateUs::ShowIfNeeded(int firstScore, int repeatedScore) {
  // With thresholds 5 and 20 the first prompt comes at a score of 5. That resets the score to 0
  // and sets the flag, so the next one needs 20.
  if (GetScore() >= (GetRated() ? repeatedScore : firstScore)) {
    ShowRateUsPopup(true);
  }
}

int RateUs::GetScore() {
  return Preferences::GetInt(RateUsDialoguePreferencesKey_Score);
}

void RateUs::SetScore(int score) {
  Preferences::SetInt(RateUsDialoguePreferencesKey_Score, score);
}

bool RateUs::GetRated() {
  return Preferences::GetInt(RateUsDialoguePreferencesKey_Rated) == 1;
}

void RateUs::SetRated(int rated) {
  Preferences::SetInt(RateUsDialoguePreferencesKey_Rated, rated);
}
