#include "foundations/preferences/AppStorage.h"

#include "engine/core/Enum.h"
#include "engine/core/Letters.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "foundations/utilities/ActionsUtils.h"

void AppStorage::SetDomain(std::string domain) {
  CdnDomain = std::move(domain);
}

std::filesystem::path AppStorage::GetPath(AppSection section, std::string_view fileName,
                                          std::string_view extension) {
  const auto folder = AppFolders::PersistentData() / LowerCase(EnumName(section));
  return Files::Inside(folder, LowerCase(fileName)).concat(extension);
}

void AppStorage::SaveJSON(AppSection section, std::string_view fileName, std::string_view json) {
  const auto path = GetPath(section, fileName, ".json");
  Files::Write(path, json);
  Log::Info("Json file created at: {}", path.string());
}

std::optional<std::string> AppStorage::LoadJSON(AppSection section, std::string_view fileName) {
  const auto path = GetPath(section, fileName, ".json");
  if (!Files::Exists(path)) {
    Log::Error("NO such a file: {}", path.string());
    return std::nullopt;
  }
  return Files::Read(path);
}

void AppStorage::SaveTexture2D(AppSection section, std::string_view fileName,
                               const Texture& picture) {
  const auto path = GetPath(section, fileName, ".png");
  Files::Write(path, EncodePng(picture.Pixels()));
  Log::Info("PNG file created at: {}", path.string());
}

Ref<Texture> AppStorage::LoadTexture2D(AppSection section, std::string_view fileName) {
  Ref<Texture> picture = CoreUtils::ActionsUtils::LoadPNG(GetPath(section, fileName, ".png"));
  if (picture) {
    picture->SetName(std::string(fileName));
  }
  return picture;
}
