#pragma once

namespace Kelvora::Trekko::Data {

/// Decides at a level's end whether to ask for a review in the store.
class RateUsLogic {
 public:
  /// Asks after the first finished level, and after every fifth.
  static void CheckAndShow();
};

}  // namespace Kelvora::Trekko::Data

using Kelvora::Trekko::Data::RateUsLogic;
