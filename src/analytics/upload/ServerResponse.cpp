/*
 * Reads the event server's JSON reply into an optional verdict on the batch and an error for the
 * batch as a whole. Parse handles the top level and leaves the verdict, with its list of refused
 * events, to ReadData.
 */
#include "analytics/upload/ServerResponse.h"

#include "analytics/api/JsonFields.h"
#include "analytics/queue/AnalyticsStorage.h"

namespace Kelvora::MMP {

namespace {

using engine::Json;

/// Each is logged, and a batch holds no more events than this.
constexpr size_t kMostErrors = AnalyticsStorage::kMaxEvents;

ResponseData ReadData(const Json& json) {
  ResponseData data{.total = json.MemberIgnoringCase("total").AsInt(),
                    .succeeded = json.MemberIgnoringCase("succeeded").AsInt(),
                    .failed = json.MemberIgnoringCase("failed").AsInt()};
  for (const Json& entry : json.MemberIgnoringCase("errors").FirstItems(kMostErrors, "errors")) {
    RequireObject(entry);
    data.errors.push_back({.index = entry.MemberIgnoringCase("index").AsInt(),
                           .error = entry.MemberIgnoringCase("error").AsText()});
  }
  return data;
}

}  // namespace

ServerResponse ServerResponse::Parse(std::string_view text) {
  const Json json = Json::Parse(text);
  ServerResponse response;
  // A null member leaves the verdict empty, which AnalyticsHttpClient takes as a failure of the
  // whole batch.
  if (const Json& data = json.MemberIgnoringCase("data"); !data.IsNull()) {
    response.data = ReadData(data);
  }
  const Json& error = json.MemberIgnoringCase("error");
  // Read whether or not there is a verdict, so one reply can carry both.
  response.error = {.code = error.MemberIgnoringCase("code").AsInt(),
                    .message = error.MemberIgnoringCase("message").AsText()};
  return response;
}

}  // namespace Kelvora::MMP
