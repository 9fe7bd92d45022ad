/*
 * Maps names from the catalogue to files in one "shelf" folder and reads them back as sprites or
 * as the parsed catalogue. A catalogue's hash is kept in the preferences, apart from its file, and
 * the two together decide whether the stored copy still counts.
 */
#include "parents/catalogue/ShelfCache.h"

#include "engine/graphics/Sprite.h"
#include "engine/net/Url.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundations/utilities/ActionsUtils.h"

namespace Kelvora::MoreApps {
namespace {

/// Each language's catalogue has a file of its own, and may be of another age.
std::string HashKeyOf(const std::string& fileName) {
  return "shelf-file-hash_" + fileName;
}

}  // namespace

std::filesystem::path ShelfCache::shefPersistantDataPath() {
  return AppFolders::PersistentData() / "shelf";
}

bool ShelfCache::IsAllowedName(const std::string& name) {
  // The second test turns down an empty name and one like "icons/", which stay inside the folder
  // but name no file.
  return Files::StaysInside(name) && Files::Path(name).has_filename();
}

std::filesystem::path ShelfCache::GetShelfFilePath(const std::string& name) {
  return Files::Inside(shefPersistantDataPath(), name);
}

bool ShelfCache::Has(const std::string& name) {
  // The name is tested first because `GetShelfFilePath` throws for one that is not allowed.
  return IsAllowedName(name) && Files::Exists(GetShelfFilePath(name));
}

Ref<Sprite> ShelfCache::LoadSprite(const std::string& name) {
  if (!Has(name)) {
    return nullptr;
  }
  const Ref<Texture> picture = CoreUtils::ActionsUtils::LoadPNG(GetShelfFilePath(name));
  return picture ? Make<Sprite>(picture) : nullptr;
}

std::optional<ContentJson> ShelfCache::LoadMetadataJson(const MetaJson& metadata) {
  const std::string name = Url::LastSegment(metadata.data);
  // This compares the hash noted when the file was stored; the file's own content is not hashed
  // again.
  if (!Has(name) || Preferences::GetString(HashKeyOf(name)) != metadata.md5) {
    return std::nullopt;
  }
  try {
    return ContentJson::Parse(Files::Read(GetShelfFilePath(name)));
  } catch (const std::exception& error) {
    Log::Info("{}: Error: {}", name, error.what());
    return std::nullopt;
  }
}

void ShelfCache::StoreCatalogue(const MetaJson& metadata, const std::string& text) {
  const std::string name = Url::LastSegment(metadata.data);
  // The file comes before the hash: if the app stops in between, the old hash does not match the
  // new metadata and the catalogue is fetched again.
  Files::Write(GetShelfFilePath(name), text);
  Preferences::SetString(HashKeyOf(name), metadata.md5);
}

}  // namespace Kelvora::MoreApps
