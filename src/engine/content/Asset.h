#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {

/// Content that is loaded by its address and shared until the last `Ref` to it is gone. A kind of
/// asset has a `static Ref<Kind> Load(const std::string& address)`, which `Assets` calls and which
/// throws a `ContentError` for what is missing or broken.
class Asset : public Object {
 public:
  /// Empty for one that was made at run time.
  const std::string& Address() const { return _address; }

  /// The end of the address: "acorn" for "forest/things#acorn".
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

 private:
  friend class Assets;

  std::string _address;
  std::string _name;
};

/// An asset whose YAML file names its class under `type` and sets the fields that it describes.
class DataAsset : public Asset {
 public:
  static Ref<DataAsset> Load(const std::string& address);
};

/// The address of an asset that is loaded only when it is asked for.
template <class T>
struct AssetReference {
  std::string address;

  bool IsSet() const { return !address.empty(); }
};

}  // namespace engine
