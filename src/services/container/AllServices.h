#pragma once

#include <type_traits>

#include "engine/Scripting.h"

namespace Kelvora::Services {

/// Marks what the container may hold. Whatever implements it is also an `Object`.
class IService {
 public:
  virtual ~IService() = default;
};

/// The service container: one slot for each type, filled and cleared by the service's owner. An
/// interface and the class behind it are different slots, so the type is always spelled out.
class AllServices {
 public:
  /// The slots belong to the app, so this is only a handle to them.
  static AllServices& Container() { return App::Get<AllServices>(); }

  /// Replaces whatever was there.
  template <class TService>
  static void RegisterSingle(std::type_identity_t<Ref<TService>> implementation) {
    Slot<TService>() = std::move(implementation);
  }

  /// Empty when the slot was never filled or has been cleared.
  template <class TService>
  static Ref<TService> Single() {
    return Slot<TService>();
  }

  template <class TService>
  static void Unregister() {
    Slot<TService>() = nullptr;
  }

 private:
  template <class TService>
  struct Implementation {
    Ref<TService> ServiceInstance;
  };

  template <class TService>
  static Ref<TService>& Slot() {
    static_assert(std::is_base_of_v<IService, TService>, "A service implements IService");
    return App::Get<Implementation<TService>>().ServiceInstance;
  }
};

}  // namespace Kelvora::Services

using Kelvora::Services::AllServices;
using Kelvora::Services::IService;
