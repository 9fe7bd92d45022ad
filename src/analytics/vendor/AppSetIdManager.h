#pragma once

#include <optional>
#include <string>

#include "analytics/variant/Variant.h"
#include "engine/Scripting.h"

namespace Kelvora::MMP {

/// Reads the id that the device gives to all of the maker's apps, once for each variant.
class AppSetIdManager {
 public:
  using Id = std::optional<std::string>;

  /// Starts the read; for before the first scene.
  static Task<> Initialize(Variant variant);

  /// True once the read has ended, with an id or without.
  static bool IsInitialized(Variant variant) { return _reads[variant].hasEnded; }
  static Id AppSetId(Variant variant) { return _reads[variant].id; }
  static Task<> WaitUntilInitialized(Variant variant, CancellationToken token);

  /// Asks the platform anew. A failure is logged, and gives none.
  static Task<Id> GetAppSetIdAsync();

 private:
  struct Read {
    Id id;
    bool hasEnded;
  };

  static inline PerVariant<Read> _reads;
};

}  // namespace Kelvora::MMP
