/*
 * Converts experiment assignments between JSON and structs, and reads a saved one back from the
 * preferences. Reading and writing must keep the same field names, because a text saved by an
 * earlier launch is parsed again by a later one.
 */
#include "analytics/api/ExperimentData.h"

#include "analytics/api/JsonFields.h"
#include "engine/core/Log.h"
#include "foundations/preferences/AppPrefs.h"

namespace Kelvora::Experiments {

using engine::Json;
using MMP::TextOrNull;

ExperimentData ExperimentData::FromJson(const Json& json) {
  MMP::RequireObject(json);
  return {.ExperimentKey = json.MemberIgnoringCase("experiment_key").AsText(),
          .VariantKey = json.MemberIgnoringCase("variant_key").AsText(),
          .Environment = json.MemberIgnoringCase("environment").AsText()};
}

// Text that does not parse and JSON of the wrong kind end alike: a stored `[]` parses, but
// `RequireObject` throws, and the caller gets a warning in the log and no experiment.
std::optional<ExperimentData> ExperimentData::Stored(AppStorageKey key) {
  const std::string text = AppPrefs::GetString(AppSection::ABTest, key);
  if (text.empty()) {
    return std::nullopt;
  }
  try {
    return FromJson(Json::Parse(text));
  } catch (const engine::JsonError& error) {
    engine::Log::Warning("[ExperimentData] The stored experiment is unreadable: {}", error.what());
    return std::nullopt;
  }
}

Json ExperimentData::ToJson() const {
  return Json::Object({{"experiment_key", TextOrNull(ExperimentKey)},
                       {"variant_key", TextOrNull(VariantKey)},
                       {"environment", TextOrNull(Environment)}});
}

ExperimentResponseData ExperimentResponseData::FromJson(const Json& json) {
  return {ExperimentData::FromJson(json), json.MemberIgnoringCase("target").AsText()};
}

// Hides the base's method and does not override it, so a call through an `ExperimentData`
// reference leaves the target out.
Json ExperimentResponseData::ToJson() const {
  Json json = ExperimentData::ToJson();
  json.Set("target", TextOrNull(Target));
  return json;
}

}  // namespace Kelvora::Experiments
