#pragma once

#include "services/container/AllServices.h"

namespace Kelvora::Services {

/// The component that hosts the game for the life of the app.
class IComponentProvider : public IService {
 public:
  /// Fires for every press of the back key.
  Signal<> onEscapePressed;
};

}  // namespace Kelvora::Services

using Kelvora::Services::IComponentProvider;
