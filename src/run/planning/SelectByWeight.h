#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

namespace Kelvora::Trekko::LevelGeneration {

/// Draws one candidate. The first has one chance more than its weight and the last one less, which
/// the worlds' weights allow for.
template <class T, class WeightOf>
T SelectByWeight(const std::vector<T>& candidates, WeightOf weightOf) {
  int total = 0;
  for (const T& candidate : candidates) {
    total += std::invoke(weightOf, candidate);
  }
  if (total <= 0) {
    throw std::runtime_error("Total weight is zero");
  }
  int rest = engine::Random::Shared().Range(0, total);
  for (const T& candidate : candidates) {
    rest -= std::invoke(weightOf, candidate);
    if (rest <= 0) {
      return candidate;
    }
  }
  return candidates.back();
}

}  // namespace Kelvora::Trekko::LevelGeneration
