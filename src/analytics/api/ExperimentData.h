#pragma once

#include <optional>
#include <string>

#include "engine/storage/Json.h"
#include "foundations/preferences/AppSection.h"

namespace Kelvora::Experiments {

/// The variant of one experiment that this install was given.
struct ExperimentData {
  /// Throws JsonError.
  static ExperimentData FromJson(const engine::Json& json);

  /// None when nothing readable is stored under that key.
  static std::optional<ExperimentData> Stored(AppStorageKey key);

  engine::Json ToJson() const;

  std::string ExperimentKey;
  std::string VariantKey;
  std::string Environment;
};

/// One element of the experiment service's reply.
struct ExperimentResponseData : ExperimentData {
  static ExperimentResponseData FromJson(const engine::Json& json);
  engine::Json ToJson() const;

  std::string Target;
};

}  // namespace Kelvora::Experiments

using Kelvora::Experiments::ExperimentData;
