#include "parents/remote/ParentalCache.h"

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

/// The whole path, so that pictures whose addresses end alike keep files of their own.
std::string FileNameOf(const ImageData& image) {
  return Url::Escape(image.ImgPath);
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
