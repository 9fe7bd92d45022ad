#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/content/Asset.h"
#include "engine/core/Task.h"

namespace engine {

enum class LoadStatus { None, Succeeded, Failed };

/// One load of an asset, which holds it until `Release`. Copies stand for the same load.
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::function<Ref<Asset>()> load);

  /// False once released.
  bool IsValid() const;
  void Release() const;

  /// Finishes normally whether the load succeeded or failed.
  Task<> Completion() const;

  LoadStatus Status() const;
  Ref<Asset> Result() const;
  std::exception_ptr Error() const;

  /// The loads that have not been released.
  static int OpenCount();

 private:
  struct State;
  static Task<> Run(std::shared_ptr<State> state, std::function<Ref<Asset>()> load);

  std::shared_ptr<State> _state;
  Task<> _completion;
};

}  // namespace engine
