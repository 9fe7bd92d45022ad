/*
 * Posts the app's id, platform and environment as JSON and turns the reply into the minimum and
 * latest versions. PostRequestAsync reports trouble by throwing, and GetAppVersionDataAsync
 * catches that, logs it and returns an empty optional, so its callers need only check for a value.
 */
#include "parents/update/UpdateAppRequestDataService.h"

#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "engine/storage/Json.h"
#include "parents/update/UpdateAppData.h"

namespace Kelvora::UpdateApp {
namespace {

VersionModel ReadVersion(const Json& json) {
  return {json["display"].AsText(), json["build"].AsText()};
}

void LogFailure(std::string_view message) {
  // IsOfflineError recognises these lines by the prefix, so it has to stay at the very start.
  Log::Error("{}{}", UpdateAppRequestDataService::kErrorPrefix, message);
}

}  // namespace

bool UpdateAppRequestDataService::IsOfflineError(std::string_view logLine) {
  // Reachability is read at the time of this call, so ask while the line is being handled.
  return logLine.starts_with(kErrorPrefix) && !App::Get<Network>().IsReachable();
}

// The strings are taken by value because the coroutine keeps its own copies across the await; a
// reference could outlive the caller's text.
Task<std::optional<UpdateAppRequestModel>> UpdateAppRequestDataService::GetAppVersionDataAsync(
    std::string appID, std::string platform, CancellationToken token) const {
  const Json request =
      Json::Object({{"platform", platform}, {"app_id", appID}, {"environment", GetEnvironment()}});
  try {
    const Json reply = co_await PostRequestAsync(_updateAppData->URL, request.ToText(), token);
    // A JSON null also ends in an empty optional, but without an error in the log.
    if (!reply.IsNull()) {
      co_return UpdateAppRequestModel{ReadVersion(reply["minimum_required"]),
                                      ReadVersion(reply["latest"])};
    }
  } catch (const std::exception& error) {
    LogFailure(error.what());
  } catch (const Cancelled&) {
    LogFailure("The operation was canceled.");
  }
  co_return std::nullopt;
}

Task<Json> UpdateAppRequestDataService::PostRequestAsync(std::string url, std::string body,
                                                         CancellationToken token) const {
  Log::Info("[UpdateAppRequestDataService] PostRequest:\n{}", body);
  HttpRequest request = HttpRequest::PostJson(url, body);
  request.timeout = static_cast<float>(_updateAppData->RequestTimeoutSeconds);
  const HttpResponse reply = co_await Http::Send(request, token);
  if (!reply.Succeeded()) {
    throw std::runtime_error(reply.error);
  }
  Log::Info("[UpdateAppRequestDataService] Response:\n{}", Log::Excerpt(reply.body));
  co_return Json::Parse(reply.body);
}

}  // namespace Kelvora::UpdateApp
