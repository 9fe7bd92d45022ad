#pragma once

#include "engine/Scripting.h"
#include "services/content/IContentProvider.h"

/// Loads the world's driver, and puts them in whichever seat asks.
class SittingNuro : public Component {
 public:
  static inline AppLocal<Ref<SittingNuro>> Instance;

  /// The driver. Empty until loaded.
  const Ref<GameObject>& Nuro() const { return _nuro; }
  /// Seats the driver as soon as there is one.
  void SetParent(const Ref<GameObject>& seat) { SetParentAsync(seat, DestroyToken()); }

 protected:
  void WhenAwake() override;

 private:
  Task<> LoadCharacterAsync(CancellationToken token);
  Task<> SetParentAsync(Ref<GameObject> seat, CancellationToken token);

  Ref<IContentProvider> _contentProvider;
  Ref<GameObject> _nuro;
};
