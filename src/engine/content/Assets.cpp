/*
 * Finds assets by resolved address and kind, and loads those that are not alive. The cache holds
 * them weakly, so an asset lives only as long as its users keep it and is loaded again afterwards.
 * Decoding tasks are tracked apart from the cache, and `AllDecoded` waits for the whole list,
 * whichever asset they belong to.
 */
#include "engine/content/Assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <typeindex>

#include "engine/content/AddressParts.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Scenes.h"
#include "engine/core/App.h"
#include "engine/core/TypeName.h"
#include "engine/core/Waits.h"

namespace engine {

namespace {

using Key = std::pair<std::string, std::type_index>;

struct Cache : Object {
  Cache() {
    // Dead entries are swept when a scene is unloaded; until then `LoadedCount` passes over them.
    Scenes::Unloaded().Subscribe(this, [this](const std::string& /*scene*/) {
      std::erase_if(assets, [](const auto& entry) { return !entry.second.IsAlive(); });
    });
  }

  std::map<Key, WeakOwner> assets;
  std::set<Key> loading;
  std::vector<Task<>> decodings;
  Signal<const Node&, const std::function<void()>&> referenceRead;
};

Cache& Current() {
  return App::Get<Cache>();
}

/// Marks an asset as being loaded, so that one that needs itself is found out.
class LoadingMark {
 public:
  explicit LoadingMark(Key key) : _key(std::move(key)) {
    // When this throws, the destructor does not run, so the mark of the outer load stays in place
    // until that load ends.
    if (!Current().loading.insert(_key).second) {
      throw ContentError(fmt::format("'{}' includes itself", _key.first));
    }
  }
  LoadingMark(const LoadingMark&) = delete;
  LoadingMark& operator=(const LoadingMark&) = delete;
  ~LoadingMark() { Current().loading.erase(_key); }

 private:
  Key _key;
};

/// Drops the finished ones, which logs those that failed.
bool IsAllDecoded() {
  std::erase_if(Current().decodings, std::mem_fn(&Task<>::IsDone));
  return Current().decodings.empty();
}

}  // namespace

bool Assets::Exists(std::string_view address) {
  const std::string resolved = ContentFiles::Resolve(address);
  // A part of a file counts as existing when its file does: "forest/things#acorn" looks for
  // "forest/things" with any extension.
  return ContentFiles::HasDocument(resolved) ||
         ContentFiles::HasAnyFile(resolved.substr(0, resolved.find_first_of("#@")));
}

void Assets::TrackDecoding(const Task<>& decoding) {
  // Clearing out finished tasks here keeps the list from growing when nobody waits.
  IsAllDecoded();
  Current().decodings.push_back(decoding);
}

Task<> Assets::AllDecoded() {
  return WaitUntil(IsAllDecoded);
}

int Assets::LoadedCount() {
  const auto isAlive = [](const auto& entry) { return entry.second.IsAlive(); };
  return static_cast<int>(std::ranges::count_if(Current().assets, isAlive));
}

Signal<const Node&, const std::function<void()>&>& Assets::ReferenceRead() {
  return Current().referenceRead;
}

Ref<Asset> Assets::Fetch(std::string_view name, const std::type_info& kind, Loader load) {
  const Key key(ContentFiles::Resolve(name), kind);
  if (Object* cached = Current().assets[key].Get()) {
    return static_cast<Asset*>(cached);
  }
  const LoadingMark mark(key);
  const std::string& address = key.first;
  Ref<Asset> asset = load(address);
  // An asset that already has an address, such as one the loader took from another fetch, keeps
  // it.
  if (asset->_address.empty()) {
    asset->_address = address;
    asset->_name = AddressParts(address).Name();
  }
  // Stored only after a successful load, so one that throws is tried afresh next time.
  Current().assets[key] = asset;
  return asset;
}

void Assets::ThrowWrongType(std::string_view address, const std::type_info& type) {
  throw ContentError(fmt::format("'{}' is no {}", address, TypeName(type)));
}

}  // namespace engine
