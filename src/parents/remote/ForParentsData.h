#pragma once

#include <optional>
#include <string>
#include <vector>

#include "parents/remote/ImageData.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// The small document that tells whether the data document has changed, and where it is.
struct ForParentsMetaData {
  /// Empty for a document without a hash. Throws JsonError for a malformed one.
  static std::optional<ForParentsMetaData> Parse(const std::string& text);

  std::string Md5Hash;
  /// Both are web addresses: the pictures' base, and the data document.
  std::string Domain;
  std::string DataPath;
};

/// The picture and the words of the home page.
struct HomepageData : ImageData {
  std::string Title;
  std::string Description;
};

/// A block of the products page.
struct PromoData {
  /// Throws JsonError unless there is a hash, and the path ends in a file name.
  void SetButtonImageData(std::string hash, std::string path);

  std::string Title;
  std::string Description;
  std::string ButtonUrl;
  std::string ButtonTitle;
  std::string ButtonIconPath;
  /// This and the picture are empty for a plain button.
  std::string ButtonIconMd5;
  Ref<ImageData> ButtonImgData;
  std::vector<Ref<ImageData>> Attachments;
};

/// A question and its answer.
struct DropDownData {
  std::string Question;
  std::string Answer;
};

/// The document that fills the pages. A section that is missing or malformed is empty here, and its
/// page keeps what it has.
struct ForParentsData {
  /// Logs and skips malformed records. Throws JsonError unless the text is a JSON object.
  static ForParentsData Parse(const std::string& text);

  /// The home page's, and then each block's icon and gallery.
  std::vector<Ref<ImageData>> Pictures() const;

  std::optional<std::vector<PromoData>> ProductsData;
  Ref<HomepageData> HomeData;
  std::optional<std::vector<DropDownData>> FaqData;
  /// Nothing had to be skipped.
  bool IsWhole = true;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
