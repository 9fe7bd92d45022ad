/*
 * Moves an event between memory, the queue's files and the upload. The payload stays in its tagged
 * form in memory, so ToStoredJson writes it as it is, FromStoredJson rebuilds it through
 * ReadPayloadValue, and ToUploadJson takes the stored form and strips the tags. Both walks over a
 * payload share WithEntriesOf, which calls back into the walk for each member and so reaches
 * nested objects.
 */
#include "analytics/queue/AnalyticsEvent.h"

#include "analytics/api/JsonFields.h"

namespace Kelvora::MMP {

namespace {

constexpr const char* kTypeMember = "$type";
constexpr const char* kMapType = "Kelvora.MMP.PayloadMap, Kelvora.MMP";
constexpr const char* kAbTestType = "Kelvora.MMP.AbTestVariant, Kelvora.MMP";

/// Adds the object's members, but for its tag, to `result`, each passed through `convert`.
Json WithEntriesOf(const Json& object, Json result, Json (*convert)(const Json&)) {
  for (const JsonMember& member : object.Members()) {
    if (member.name != kTypeMember) {
      result.Set(member.name, convert(member.value));
    }
  }
  return result;
}

// Goes through arrays as well as objects, so a tag is removed at any depth: {"$type": "T", "a":
// [{"$type": "T", "b": 1}]} becomes {"a": [{"b": 1}]}.
Json WithoutTags(const Json& value) {
  if (value.IsObject()) {
    return WithEntriesOf(value, Json::Object(), WithoutTags);
  }
  if (!value.IsArray()) {
    return value;
  }
  Json items = Json::Array();
  for (const Json& item : value.Items()) {
    items.Add(WithoutTags(item));
  }
  return items;
}

/// A tag comes from a file, so it only ever chooses between the A/B record and a map.
Json ReadPayloadValue(const Json& value) {
  if (!value.IsObject()) {
    return value;
  }
  // The record is rebuilt from its two known members, so anything else stored beside them is
  // dropped.
  if (value[kTypeMember] == Json(kAbTestType)) {
    return AbTestVariant{value["experiment_key"].AsText(), value["variant_key"].AsText()}
        .ToPayloadValue();
  }
  // Any other tag is replaced by the map's own, and an object without a tag stays without:
  // {"$type": "Other", "a": 1} comes back as a tagged map in which a is 1.
  const Json map = value.Has(kTypeMember) ? AnalyticsEvent::PayloadMap({}) : Json::Object();
  return WithEntriesOf(value, map, ReadPayloadValue);
}

}  // namespace

Json AbTestVariant::ToPayloadValue() const {
  return Json::Object({{kTypeMember, kAbTestType},
                       {"experiment_key", TextOrNull(experiment_key)},
                       {"variant_key", TextOrNull(variant_key)}});
}

Json AnalyticsEvent::PayloadMap(std::initializer_list<JsonMember> entries) {
  Json map = Json::Object({{kTypeMember, kMapType}});
  for (const JsonMember& entry : entries) {
    map.Set(entry.name, entry.value);
  }
  return map;
}

// The JSON holds no internal_id, yet the queue tells its entries apart by it, so whoever loads an
// event has to fill it in.
AnalyticsEvent AnalyticsEvent::FromStoredJson(const Json& json) {
  RequireObject(json);
  return {.bundle_id = json["bundle_id"].AsText(),
          .platform = json["platform"].AsText(),
          .device = json["device"].AsText(),
          .vendor_id = json["vendor_id"].AsText(),
          .event_type = json["event_type"].AsText(),
          .timestamp = json["timestamp"].AsInt64(),
          .payload = ReadPayloadValue(json["payload"])};
}

Json AnalyticsEvent::ToStoredJson() const {
  return Json::Object({{"bundle_id", TextOrNull(bundle_id)},
                       {"platform", TextOrNull(platform)},
                       {"device", TextOrNull(device)},
                       {"vendor_id", TextOrNull(vendor_id)},
                       {"event_type", TextOrNull(event_type)},
                       {"timestamp", timestamp},
                       {"payload", payload}});
}

Json AnalyticsEvent::ToUploadJson() const {
  return WithoutTags(ToStoredJson());
}

}  // namespace Kelvora::MMP
