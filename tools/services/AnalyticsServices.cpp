/*
 * Answers the app's analytics, experiment and attribution requests with replies made up on the
 * spot; nothing received is stored. Each Add function puts its routes into the caller's table, and
 * the handlers parse the body as JSON and check that the required members are there. An incomplete
 * event is reported inside an accepted reply, while an incomplete single record is refused with
 * status 422.
 */
#include "services/AnalyticsServices.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace servers {

namespace {

using engine::Json;

constexpr int kUnprocessable = 422;

/// The envelope of a reply that reports no error.
Reply Accepted(const Json& data) {
  return Reply::Json(Json::Object({{"data", data}, {"error", Json::Object({{"code", 0}})}}));
}

/// The first of these members that is missing or empty; empty when all are there.
std::string FirstMissing(const Json& record, std::initializer_list<const char*> members) {
  for (const char* member : members) {
    // A record that is no object lacks everything, so the first member on the list is named.
    if (!record.IsObject() || record[member].AsText().empty()) {
      return member;
    }
  }
  return {};
}

std::vector<Json> EventsOf(const std::string& body) {
  // The first character alone decides: a bracket means one JSON array, anything else means one
  // JSON value on each line. An empty body gives no events.
  if (body.starts_with('[')) {
    return Json::Parse(body).Items();
  }
  std::vector<Json> events;
  std::istringstream lines(body);
  for (std::string line; std::getline(lines, line);) {
    events.push_back(Json::Parse(line));
  }
  return events;
}

Reply JudgeBatch(const Request& request) {
  const std::vector<Json> events = EventsOf(request.body);
  const int total = static_cast<int>(events.size());
  Json errors = Json::Array();
  // Events are judged one by one, so a bad one does not sink the batch: of 3 events where the
  // second has no device, 2 succeed, 1 fails and the error carries index 1.
  for (int index = 0; index < total; ++index) {
    const std::string missing = FirstMissing(
        events[index], {"bundle_id", "platform", "device", "vendor_id", "event_type", "timestamp"});
    if (!missing.empty()) {
      errors.Add(Json::Object({{"index", index}, {"error", missing + " is required"}}));
    }
  }
  const int failed = static_cast<int>(errors.Items().size());
  return Accepted(Json::Object(
      {{"total", total}, {"succeeded", total - failed}, {"failed", failed}, {"errors", errors}}));
}

Reply Assign(const Request& request, const char* variant) {
  const Json asked = Json::Parse(request.body);
  Json experiments = Json::Array();
  // All the experiments asked for in one request get the same variant.
  for (const Json& key : asked["experiment_key"].Items()) {
    experiments.Add(Json::Object({{"experiment_key", key},
                                  {"variant_key", variant},
                                  {"environment", asked["environment"]},
                                  {"target", asked["platform"]}}));
  }
  return Reply::Json(experiments);
}

Reply AcceptWith(const Request& request, std::initializer_list<const char*> members) {
  const std::string missing = FirstMissing(Json::Parse(request.body), members);
  // Only the first missing member is named in the refusal.
  return missing.empty() ? Accepted("ok") : Reply::Text(missing + " is required", kUnprocessable);
}

}  // namespace

void AddEventService(RouteTable& routes) {
  routes.Post("/apps/stat/events/batch", JudgeBatch);
}

void AddExperimentService(RouteTable& routes) {
  // The counter lives in the handler and goes up with each request, so replies alternate a, b, a,
  // b. It does not look at who asks: the same install asking twice in a row gets both variants.
  // Wrapping round to 0 keeps the alternation, as the highest value is odd.
  routes.Post("/apps/ab-testing/variants", [installs = 0U](const Request& request) mutable {
    return Assign(request, installs++ % 2 == 0 ? "a" : "b");
  });
  routes.Post("/apps/ab-testing/success", [](const Request& request) {
    return AcceptWith(request, {"experiment_key", "variant_key"});
  });
}

void AddAttributionService(RouteTable& routes) {
  routes.Post("/stat/ads/apple/search-ads", [](const Request& request) {
    return AcceptWith(request, {"attributionToken", "vendorID", "bundleID"});
  });
}

}  // namespace servers
