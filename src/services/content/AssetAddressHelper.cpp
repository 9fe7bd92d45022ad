/*
 * Waits for asset loads and makes sure each handle is released once. Load files the handle under
 * its asset, where Release finds it. InstantiateTemplateAsync bypasses that map and ties the
 * handle to the new object instead.
 */
#include "services/content/AssetAddressHelper.h"

#include "engine/content/Template.h"
#include "engine/core/Enum.h"

namespace Kelvora::Helpers {

namespace {

/// Returns the load of its object's template when the object is destroyed, awake or not.
class InstanceLoad : public Component {
 public:
  // The callback holds its own copy of the handle, so it can release the load after the caller's
  // copy is gone.
  explicit InstanceLoad(const AssetHandle& handle)
      : _watch(DestroyToken().OnCancel([handle] { handle.Release(); })) {}

 private:
  CancellationWatch _watch;
};

Ref<Asset> ResultOf(const AssetHandle& handle) {
  if (handle.Result()) {
    return handle.Result();
  }
  if (handle.Error()) {
    std::rethrow_exception(handle.Error());
  }
  throw std::runtime_error(
      fmt::format("AssetAddress: load returned null, status={0}", EnumName(handle.Status())));
}

/// Releases the handle unless it gives its asset.
Task<Ref<Asset>> Finish(AssetHandle handle, CancellationToken token) {
  try {
    co_await NextFrame(token);
    co_await UntilDone(handle.Completion(), token);
    // A cancellation that arrives just as the load completes still counts, and the handle is
    // released below.
    token.ThrowIfCancelled();
    co_return ResultOf(handle);
  } catch (...) {
    handle.Release();
    throw;
  }
}

}  // namespace

Task<Ref<Asset>> AssetAddressHelper::Load(AssetHandle handle, CancellationToken token) {
  const Ref<Asset> asset = co_await Finish(handle, token);
  // Reached only on success; a failed load was released in Finish and must not be counted.
  AddHandle(asset, handle);
  co_return asset;
}

void AssetAddressHelper::AddHandle(const Ref<Asset>& asset, const AssetHandle& handle) {
  (*_handles)[asset].push_back(handle);
}

void AssetAddressHelper::Release(const Ref<Asset>& asset) {
  const auto found = _handles->find(asset);
  if (found == _handles->end()) {
    return;
  }
  std::vector<AssetHandle>& loads = found->second;
  // The handles of one asset are interchangeable, so the last will do. Two loads need two calls,
  // and the second erases the entry, which is why a stored list is never empty here.
  loads.back().Release();
  loads.pop_back();
  if (loads.empty()) {
    _handles->erase(found);
  }
}

Task<Ref<GameObject>> AssetAddressHelper::InstantiateTemplateAsync(
    AssetReference<Template> reference, Vec3 position, Quat rotation, Ref<GameObject> parent,
    CancellationToken token) {
  // Noted before the wait, to tell a parent that was never given from one destroyed meanwhile.
  const bool hadParent = static_cast<bool>(parent);
  const AssetHandle handle = Assets::Request<Template>(reference.address);
  const Ref<Template> original = co_await As<Template>(Finish(handle, token));
  if (hadParent && !parent) {
    // Its scene has gone meanwhile, and it must not turn up in the next one.
    handle.Release();
    throw Cancelled();
  }
  const Ref<GameObject> instance = Instantiate(*original, {parent, position, rotation});
  instance->Add<InstanceLoad>(handle);
  co_return instance;
}

}  // namespace Kelvora::Helpers
