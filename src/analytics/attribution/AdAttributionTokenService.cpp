/*
 * Carries the attribution token from the provider through the preferences to the sender until one
 * post has succeeded. Construction loads the token and subscribes to the sender's signals, and
 * `TrackFirstStart` comes after it to post. The success handler then stores a flag that ends the
 * posting for later launches. The stored keys do not include the variant, so both variants'
 * services share them.
 */
#include "analytics/attribution/AdAttributionTokenService.h"

#include "analytics/attribution/AdAttributionSender.h"
#include "engine/storage/Preferences.h"

namespace Kelvora::MMP {

std::string AttributionTokenProvider::GetAttributionToken(Variant variant) {
  // A slot without a value means that nobody has asked yet, and an empty string is an answer, so
  // the warning is logged once for each variant.
  std::optional<std::string>& token = _attributionData[variant];
  if (!token) {
    Log::Warning("Attribution data fetching implemented only for iOS");
    token.emplace();
  }
  return *token;
}

AdAttributionTokenService::AdAttributionTokenService(Variant variant) : _variant(variant) {
  Initialize();
}

void AdAttributionTokenService::Initialize() {
  Log::Info("[AdAttributionTokenService] [MMP] SERVICE");
  if (IsTokenRequestRequired()) {
    if (!Preferences::HasKey(s_TokenKey)) {
      Preferences::SetString(s_TokenKey, AttributionTokenProvider::GetAttributionToken(_variant));
    }
    Token = Preferences::GetString(s_TokenKey);
    Log::Info("[AdAttributionTokenService] [MMP] token initialised");
  } else {
    Log::Info("[AdAttributionTokenService] [MMP] token is not required");
  }
  // Subscribed whether or not a token is needed, which matches `Dispose`, where both subscriptions
  // are dropped unconditionally.
  AdAttributionSender::OnSentSuccesfully[_variant].Subscribe(this, OnSentSuccessfully);
  AdAttributionSender::OnSentFailed[_variant].Subscribe(this, OnSentFailed);
}

void AdAttributionTokenService::Dispose() const {
  AdAttributionSender::OnSentSuccesfully[_variant].Unsubscribe(this);
  AdAttributionSender::OnSentFailed[_variant].Unsubscribe(this);
}

bool AdAttributionTokenService::IsTokenRequestRequired() {
  return !Preferences::HasKey(s_firstSuccessKey);
}

Task<> AdAttributionTokenService::TrackFirstStart() const {
  if (!IsTokenRequestRequired()) {
    Log::Info("[AttributionTokenService] [MMP] token has been sent already");
    return {};
  }
  // With an empty token the sender returns without a signal, so the success flag stays unset and
  // the next launch comes this way again.
  return AdAttributionSender::PostAdAttribution(_variant, Token);
}

void AdAttributionTokenService::OnSentSuccessfully() {
  Log::Info("[AttributionTokenService] [MMP] token send successfully");
  // The stored token goes only after a success. After a failure it stays, and the next launch
  // reads it back without asking the provider.
  Preferences::DeleteKey(s_TokenKey);
  Preferences::SetInt(s_firstSuccessKey, 1);
}

void AdAttributionTokenService::OnSentFailed() {
  Log::Info("[AttributionTokenService] [MMP] token send FAILED");
}

}  // namespace Kelvora::MMP
