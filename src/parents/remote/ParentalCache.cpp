#include "parents/remote/ParentalCache.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/Letters.h"
#include "engine/graphics/Texture.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"
#include "foundations/preferences/AppPrefs.h"
#include "foundations/preferences/AppStorage.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {
namespace {

constexpr AppSection kSection = AppSection::Parental;
constexpr std::string_view kDocumentName = "Data";

/// On a full or read-only disk the pages still show what arrived; it only comes again next time.
template <class Save>
void SaveIfPossible(Save save) {
  try {
    save();
  } catch (const FileError& error) {
    Log::Warning("[ParentalCache] Not kept: {}", error.what());
  }
}

/// Leaves room for the extension within the 255 bytes that a file name may have.
constexpr size_t kLongestFileName = 200;
/// Enough of a long name to tell a person which picture the file holds.
constexpr size_t kKeptHead = 150;

/// The same on every device and in every version, since the names outlast the app.
uint64_t StableHash(std::string_view text) {
  constexpr uint64_t kOffset = 14695981039346656037ULL;
  constexpr uint64_t kPrime = 1099511628211ULL;
  uint64_t hash = kOffset;
  for (const char letter : text) {
    hash = (hash ^ static_cast<unsigned char>(letter)) * kPrime;
  }
  return hash;
}

/// The whole path, so that pictures whose addresses end alike keep files of their own. A path too
/// long for a file name keeps its head, and a hash of the whole tells it from the others.
std::string FileNameOf(const ImageData& image) {
  const std::string name = LowerCase(Url::Escape(image.ImgPath));
  if (name.size() <= kLongestFileName) {
    return name;
  }
  return fmt::format("{}~{:016x}", name.substr(0, kKeptHead), StableHash(name));
}

}  // namespace

bool ParentalCache::HasDocument(const std::string& hash) {
  return AppPrefs::GetString(kSection, AppStorageKey::Meta) == hash;
}

std::optional<std::string> ParentalCache::LoadDocument() {
  std::optional<std::string> text;
  Guarded([&] { text = AppStorage::LoadJSON(kSection, kDocumentName); });
  return text;
}

void ParentalCache::SaveDocument(const std::string& text, const std::string& hash) {
  SaveIfPossible([&] {
    AppStorage::SaveJSON(kSection, kDocumentName, text);
    AppPrefs::SetString(kSection, AppStorageKey::Meta, hash);
  });
}

void ParentalCache::ForgetDocument() {
  AppPrefs::SetString(kSection, AppStorageKey::Meta, "");
}

bool ParentalCache::IsListed(const ImageData& image) {
  return AppPrefs::GetString(kSection, AppStorageKey::ImagesMd5).find(image.Md5Hash) !=
         std::string::npos;
}

Ref<Texture> ParentalCache::LoadPicture(const ImageData& image) {
  Ref<Texture> picture;
  Guarded([&] { picture = AppStorage::LoadTexture2D(kSection, FileNameOf(image)); });
  return picture;
}

void ParentalCache::SavePicture(const ImageData& image, const Texture& picture) {
  SaveIfPossible([&] {
    AppStorage::SaveTexture2D(kSection, FileNameOf(image), picture);
    if (!IsListed(image)) {
      AppPrefs::AddString(kSection, AppStorageKey::ImagesMd5, image.Md5Hash);
    }
  });
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
