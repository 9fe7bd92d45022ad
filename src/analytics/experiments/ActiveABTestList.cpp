/*
 * Answers two questions about a list of experiments that is filled in through the Describe
 * methods: which keys it holds, and where the variant of a given experiment is stored.
 */
#include "analytics/experiments/ActiveABTestList.h"

#include <algorithm>
#include <iterator>

#include "engine/content/Schema.h"

namespace Kelvora::Experiments {

void ABTestPair::Describe(Schema<ABTestPair>& schema) {
  schema.Field("ExperimentKey", &ABTestPair::ExperimentKey);
  schema.Field("TestType", &ABTestPair::TestType);
}

void ActiveABTestList::Describe(Schema<ActiveABTestList>& schema) {
  schema.Field("_thisAppActiveTests", &ActiveABTestList::_thisAppActiveTests);
}

std::vector<std::string> ActiveABTestList::GetExperimentKeys() const {
  std::vector<std::string> keys;
  // Keeps the order of the list; a key that is listed twice appears twice.
  std::ranges::transform(_thisAppActiveTests, std::back_inserter(keys), &ABTestPair::ExperimentKey);
  return keys;
}

AppStorageKey ActiveABTestList::GetStorageKey(const std::string& experimentKey) const {
  // The first pair with the key wins, so a second pair for the same experiment has no effect here.
  const auto pair =
      std::ranges::find(_thisAppActiveTests, experimentKey, &ABTestPair::ExperimentKey);
  return pair != _thisAppActiveTests.end() ? pair->TestType : AppStorageKey::UnknownExperiment;
}

}  // namespace Kelvora::Experiments
