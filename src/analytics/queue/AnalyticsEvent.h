#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/Scripting.h"
#include "engine/storage/Json.h"

namespace Kelvora::MMP {

/// The experiment that a payload mentions.
struct AbTestVariant {
  Json ToPayloadValue() const;

  std::string experiment_key;
  std::string variant_key;
};

/// One event for the maker's server. An empty text is written as null.
struct AnalyticsEvent {
  /// A payload of keys and values.
  static Json PayloadMap(std::initializer_list<JsonMember> entries);

  /// Leaves `internal_id` empty. Throws JsonError.
  static AnalyticsEvent FromStoredJson(const Json& json);

  /// Stored files mark the payload's maps and records with a "$type"; uploads do not.
  Json ToStoredJson() const;
  Json ToUploadJson() const;

  std::string bundle_id;
  std::string platform;
  std::string device;
  std::string vendor_id;
  std::string event_type;
  std::int64_t timestamp = 0;  ///< Seconds since 1970.
  Json payload;                ///< In its stored form.
  std::string internal_id;     ///< The queue's name for it; in no JSON.
};

}  // namespace Kelvora::MMP
