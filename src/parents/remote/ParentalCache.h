#pragma once

#include <optional>
#include <string>

#include "parents/remote/ImageData.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// The data document and its pictures as kept between visits. What cannot be written is logged, and
/// is fetched again next time.
class ParentalCache {
 public:
  static bool HasDocument(const std::string& hash);
  static std::optional<std::string> LoadDocument();
  static void SaveDocument(const std::string& text, const std::string& hash);
  static void ForgetDocument();

  /// Whether it has been saved at some time. Its file may have gone since.
  static bool IsListed(const ImageData& image);
  /// Empty when the file is gone or damaged.
  static Ref<Texture> LoadPicture(const ImageData& image);
  static void SavePicture(const ImageData& image, const Texture& picture);
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
