/*
 * Runs one asset load as a task and shares its outcome among all copies of a handle through
 * `State`. `Run` waits a frame, loads, waits for all decoding and only then sets the status, so
 * `Result` stays null until the asset is ready.
 */
#include "engine/content/AssetHandle.h"

#include "engine/content/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Waits.h"

namespace engine {

struct AssetHandle::State {
  Ref<Asset> asset;
  std::exception_ptr error;
  LoadStatus status = LoadStatus::None;
  bool released = false;
};

namespace {

AppLocal<int> openCount;

}  // namespace

// `_state` is declared before `_completion`, so it is already set when `Run` takes its copy.
AssetHandle::AssetHandle(std::function<Ref<Asset>()> load)
    : _state(std::make_shared<State>()), _completion(Run(_state, std::move(load))) {
  ++*openCount;
}

bool AssetHandle::IsValid() const {
  return _state && !_state->released;
}

void AssetHandle::Release() const {
  // The flag is shared, so releasing a second copy does not lower the count again.
  if (IsValid()) {
    _state->released = true;
    _state->asset = nullptr;
    --*openCount;
  }
}

Task<> AssetHandle::Completion() const {
  return _completion;
}

LoadStatus AssetHandle::Status() const {
  return _state ? _state->status : LoadStatus::None;
}

Ref<Asset> AssetHandle::Result() const {
  return Status() == LoadStatus::Succeeded ? _state->asset : nullptr;
}

std::exception_ptr AssetHandle::Error() const {
  return _state ? _state->error : nullptr;
}

int AssetHandle::OpenCount() {
  return *openCount;
}

Task<> AssetHandle::Run(std::shared_ptr<State> state, std::function<Ref<Asset>()> load) {
  co_await NextFrame();
  // A handle released within its first frame loads nothing, and its status stays `None`.
  if (state->released) {
    co_return;
  }
  try {
    state->asset = load();
  } catch (const std::exception&) {
    state->error = std::current_exception();
  }
  co_await Assets::AllDecoded();
  state->status = state->error ? LoadStatus::Failed : LoadStatus::Succeeded;
}

}  // namespace engine
