#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/Asset.h"
#include "engine/content/AssetHandle.h"
#include "engine/content/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace engine {

/// Loads assets by name or address, each once for as long as something holds it.
class Assets {
 public:
  /// At once; its pixels or samples may follow from a worker. Throws a `ContentError`.
  template <class T>
  static Ref<T> Load(std::string_view address) {
    using Kind = decltype(T::Load(std::string()));
    const auto load = [](const std::string& resolved) -> Ref<Asset> { return T::Load(resolved); };
    const Ref<T> asset = Fetch(address, typeid(Kind), load).template As<T>();
    if (!asset) {
      ThrowWrongType(address, typeid(T));
    }
    return asset;
  }

  /// Empty when nothing has that name or address. What exists but is broken still throws.
  template <class T>
  static Ref<T> TryLoad(std::string_view address) {
    return Exists(address) ? Load<T>(address) : nullptr;
  }

  /// Whether some content file has that name or address.
  static bool Exists(std::string_view address);

  /// A counted load that completes in a later frame, when the asset is wholly ready.
  template <class T>
  static AssetHandle Request(std::string address) {
    return AssetHandle([address = std::move(address)]() -> Ref<Asset> { return Load<T>(address); });
  }

  /// A kind of asset hands over its background decoding, which requests and scene loads wait for.
  static void TrackDecoding(const Task<>& decoding);
  static Task<> AllDecoded();

  static int LoadedCount();

  /// Fires for each `AssetReference` that is read from content, with a way to load it, so that the
  /// content check can follow it.
  static Signal<const Node&, const std::function<void()>&>& ReferenceRead();

 private:
  using Loader = Ref<Asset> (*)(const std::string& address);

  static Ref<Asset> Fetch(std::string_view name, const std::type_info& kind, Loader load);
  [[noreturn]] static void ThrowWrongType(std::string_view address, const std::type_info& type);
};

}  // namespace engine
