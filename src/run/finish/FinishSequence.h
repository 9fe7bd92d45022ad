#pragma once

#include "engine/Scripting.h"
#include "run/camera/IFollowingCamera.h"
#include "run/hub/FinishSettings.h"

namespace Kelvora::Trekko::GameplayScene {

/// Rolls the vehicle out, lets the driver celebrate, and hands over to the mini-game.
class FinishSequence : public Object, public IService {
 public:
  FinishSequence(Ref<FinishSettings> finishSettings, Ref<IFollowingCamera> followingCamera)
      : _finishSettings(std::move(finishSettings)), _followingCamera(std::move(followingCamera)) {}

  void Initialize() { _cts.Renew(); }
  /// Stops a running sequence, which then never hands over.
  void Dispose() const { _cts.Cancel(); }

  /// The camera comes to rest with `focusObject` on its right edge.
  void Finish(const Ref<GameObject>& focusObject);

 private:
  Task<> PlayFinishSequenceAsync(Ref<GameObject> focusObject, CancellationToken token);

  Ref<FinishSettings> _finishSettings;
  Ref<IFollowingCamera> _followingCamera;
  CancellationSource _cts;
};

}  // namespace Kelvora::Trekko::GameplayScene

using Kelvora::Trekko::GameplayScene::FinishSequence;
