#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"
#include "foundations/preferences/AppSection.h"

namespace Kelvora::Experiments {

/// An experiment, and the key under which its variant is stored.
struct ABTestPair {
  static void Describe(Schema<ABTestPair>& schema);

  std::string ExperimentKey;
  AppStorageKey TestType = AppStorageKey::Meta;
};

/// The experiments that the app takes part in.
class ActiveABTestList : public DataAsset {
 public:
  static void Describe(Schema<ActiveABTestList>& schema);

  std::vector<std::string> GetExperimentKeys() const;

  /// `UnknownExperiment` for one that is not listed.
  AppStorageKey GetStorageKey(const std::string& experimentKey) const;

 private:
  std::vector<ABTestPair> _thisAppActiveTests;
};

}  // namespace Kelvora::Experiments
