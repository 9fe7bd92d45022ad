/*
 * Posts an attribution token to the maker's API and turns the HTTP status into a signal for the
 * variant that asked. The posting coroutine builds the request, awaits the reply, logs an excerpt
 * of it and passes it to `Announce`. The caller's task carries no result, so whoever needs the
 * outcome must be subscribed to that variant's signals before the reply arrives.
 */
#include "analytics/attribution/AdAttributionSender.h"

#include "analytics/api/AnalyticsConstants.h"
#include "engine/net/Http.h"
#include "platform/Product.h"

namespace Kelvora::MMP {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnprocessable = 422;

// A successful status other than 200 raises neither signal. Statuses 422 and 500 both raise the
// failure signal and differ only in what is logged.
void Announce(Variant variant, const HttpResponse& response) {
  if (response.Succeeded()) {
    if (response.status == kOk) {
      AdAttributionSender::OnSentSuccesfully[variant].Emit();
      Log::Info("[MMP] Request sent successfully");
    }
  } else if (response.status == kBadRequest) {
    Log::Info("[MMP] Attribution token is not valid");
    AdAttributionSender::OnSentFailed[variant].Emit();
  } else {
    AdAttributionSender::OnSentFailed[variant].Emit();
    Log::Info(response.status == kUnprocessable ? "[MMP] Validation error" : response.error);
  }
}

}  // namespace

Json AdAttributionRequest::ToJson() const {
  return Json::Object(
      {{"attributionToken", attributionToken}, {"vendorID", vendorID}, {"bundleID", bundleID}});
}

// An empty bundle identifier is replaced by a fixed text, so the server receives a non-empty field
// in either case.
std::optional<AdAttributionRequest> AdAttributionSender::GetRequest(const std::string& token) {
  if (token.empty()) {
    return std::nullopt;
  }
  const std::string& identifier = App::Get<platform::Product>().identifier;
  return AdAttributionRequest{.attributionToken = token,
                              .vendorID = "no_vendor",
                              .bundleID = identifier.empty() ? "no_bundle_id" : identifier};
}

// The token is taken by value because the coroutine may outlive the caller's string. An empty one
// ends here, with no request and no signal.
Task<> AdAttributionSender::PostAdAttribution(Variant variant, std::string token) {
  Log::Info("[MMP] handle PostAdAttribution request");
  const std::optional<AdAttributionRequest> request = GetRequest(token);
  if (!request) {
    Log::Info("[MMP] AdAttributionRequest is null");
    co_return;
  }
  const std::string url = AnalyticsConstants::ApiUrl("/stat/ads/apple/search-ads");
  const HttpResponse response =
      co_await Http::Send(HttpRequest::PostJson(url, request->ToJson().ToText()));
  Log::Info("[MMP] {}", Log::Excerpt(response.body));
  Announce(variant, response);
}

}  // namespace Kelvora::MMP
