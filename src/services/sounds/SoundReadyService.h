#pragma once

#include "engine/Scripting.h"
#include "engine/core/CompletionSource.h"

namespace Kelvora::Trekko::Sounds {

/// A gate that opens once the saved volumes are applied, so that no early sound slips past them.
class SoundReadyService {
 public:
  static bool IsReady() { return _readyTcs->IsDone(); }
  static Task<> WaitReadyAsync(CancellationToken token = {});

  static void MarkReady() { _readyTcs->Complete(); }

  /// Opens the gate with a warning, unless it is open.
  static void MarkReadyFailed();

  /// Closes the gate.
  static void Reset() { _readyTcs = CompletionSource<>(); }

 private:
  static inline AppLocal<CompletionSource<>> _readyTcs;
};

/// Opens the gate after a while, should the mixer never load.
class SoundReadyProbe : public Component {
 public:
  static constexpr float TIMEOUT_SECONDS = 5;

  /// Once, at launch.
  static void CreateProbe();

 protected:
  void WhenStarted() override { Watch(); }

 private:
  Routine Watch();
};

}  // namespace Kelvora::Trekko::Sounds

using Kelvora::Trekko::Sounds::SoundReadyProbe;
using Kelvora::Trekko::Sounds::SoundReadyService;
