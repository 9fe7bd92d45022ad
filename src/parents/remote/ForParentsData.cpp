/*
 * Turns the metadata and the data document from JSON into the records that the pages use. Text
 * that is not a JSON object makes the data parser throw, while damage further down costs only the
 * record or section it sits in. One Problems object is handed through the list readers to the
 * innermost record, so that a single bad attachment is enough to clear IsWhole. Pictures get only
 * their hash and path here, and their textures are set later.
 */
#include "parents/remote/ForParentsData.h"

#include "engine/net/Url.h"
#include "engine/storage/Json.h"

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {
namespace {

/// More would not fit on the pages, and each brings pictures to download.
constexpr size_t kMostPromos = 32;
constexpr size_t kMostAttachments = 8;
constexpr size_t kMostQuestions = 64;

void RequireObject(const Json& json) {
  if (!json.IsObject()) {
    throw JsonError("an object was expected");
  }
}

/// The last segment of the path becomes the name of a file.
template <class Picture = ImageData>
Ref<Picture> NamedPicture(std::string hash, std::string path) {
  const Ref<Picture> picture = Make<Picture>();
  picture->Md5Hash = std::move(hash);
  picture->ImgPath = std::move(path);
  // Read from the member, because `path` has been moved from. The names "." and ".." are refused
  // below since they stand for directories and cannot name a file.
  const std::string name = Url::LastSegment(picture->ImgPath);
  if (picture->Md5Hash.empty() || name.empty() || name == "." || name == "..") {
    throw JsonError("a picture needs a hash and a file name");
  }
  return picture;
}

/// What had to be left out: such a document is shown, but not kept.
struct Problems {
  bool any = false;
};

// Only JsonError is caught; any other exception ends the whole parse.
template <class Read>
void SkipIfMalformed(std::string_view section, Problems& problems, Read read) {
  try {
    read();
  } catch (const JsonError& error) {
    Log::Error("Skipped a malformed record of \"{}\": {}", section, error.what());
    problems.any = true;
  }
}

template <class Record>
std::optional<std::vector<Record>> ReadList(const Json& parent, std::string_view name, size_t most,
                                            Problems& problems,
                                            Record (*read)(const Json&, Problems&)) {
  // An empty array is a present section and gives an empty vector. Only a missing or wrongly typed
  // one gives nullopt.
  if (!parent[name].IsArray()) {
    Log::Error("The parents' document has no list \"{}\"", name);
    problems.any = true;
    return std::nullopt;
  }
  std::vector<Record> records;
  for (const Json& item : parent[name].FirstItems(most, name)) {
    // The guard sits inside the loop, so a bad record costs only itself: if the second of three
    // throws, the first and third are kept. The record is added after its reader returns, so no
    // half-read one gets in.
    SkipIfMalformed(name, problems, [&] {
      RequireObject(item);
      records.push_back(read(item, problems));
    });
  }
  return records;
}

Ref<ImageData> ReadAttachment(const Json& json, Problems& /*problems*/) {
  return NamedPicture(json["md5"].AsText(), json["path"].AsText());
}

PromoData ReadPromo(const Json& json, Problems& problems) {
  PromoData promo{.Title = json["title"].AsText(),
                  .Description = json["description"].AsText(),
                  .ButtonUrl = json["url"].AsText(),
                  .ButtonTitle = json["button_title"].AsText(),
                  .ButtonIconPath = json["button_icon"].AsText(),
                  .ButtonIconMd5 = json["icon_md5"].AsText()};
  // An icon hash without a usable path throws, which drops the whole promo and not just its
  // button.
  if (!promo.ButtonIconMd5.empty()) {
    promo.SetButtonImageData(promo.ButtonIconMd5, promo.ButtonIconPath);
  }
  // Null means that there is no gallery, which is no problem. Any other value that is not a list
  // is logged and marks the document, but the promo stays, with an empty gallery.
  if (!json["attachments"].IsNull()) {
    promo.Attachments = ReadList(json, "attachments", kMostAttachments, problems, ReadAttachment)
                            .value_or(promo.Attachments);
  }
  return promo;
}

DropDownData ReadDropDown(const Json& json, Problems& /*problems*/) {
  return {json["question"].AsText(), json["answer"].AsText()};
}

Ref<HomepageData> ReadHomepage(const Json& json) {
  const auto home = NamedPicture<HomepageData>(json["md5"].AsText(), json["path"].AsText());
  home->Title = json["title"].AsText();
  home->Description = json["description"].AsText();
  return home;
}

}  // namespace

std::optional<ForParentsMetaData> ForParentsMetaData::Parse(const std::string& text) {
  const Json json = Json::Parse(text);
  const ForParentsMetaData meta{json["md5"].AsText(), json["root"].AsText(), json["data"].AsText()};
  // Checked before the addresses, so a document without a hash gives nullopt even if its addresses
  // are malformed.
  if (meta.Md5Hash.empty()) {
    return std::nullopt;
  }
  if (!Url::IsWeb(meta.Domain) || !Url::IsWeb(meta.DataPath)) {
    throw JsonError(R"("root" and "data" must be http or https addresses)");
  }
  return meta;
}

void PromoData::SetButtonImageData(std::string hash, std::string path) {
  ButtonImgData = NamedPicture(std::move(hash), std::move(path));
}

ForParentsData ForParentsData::Parse(const std::string& text) {
  const Json json = Json::Parse(text);
  RequireObject(json);
  ForParentsData data;
  Problems problems;
  data.ProductsData = ReadList(json, "cross-promotion", kMostPromos, problems, ReadPromo);
  // A failed home page leaves HomeData null, and the questions are still read.
  SkipIfMalformed("homepage", problems, [&] { data.HomeData = ReadHomepage(json["homepage"]); });
  data.FaqData = ReadList(json, "faq", kMostQuestions, problems, ReadDropDown);
  // Must follow all three sections, since each can still report a problem.
  data.IsWhole = !problems.any;
  return data;
}

// Hands out the same picture objects that the data holds, so a texture set on one of them reaches
// the pages. Repeated pictures are not merged. A home page, a promo with an icon and 3
// attachments, and a plain promo without a gallery give 1 + 1 + 3 = 5 entries.
std::vector<Ref<ImageData>> ForParentsData::Pictures() const {
  std::vector<Ref<ImageData>> pictures;
  if (HomeData) {
    pictures.emplace_back(HomeData);
  }
  for (const PromoData& promo : ProductsData.value_or(std::vector<PromoData>())) {
    if (promo.ButtonImgData) {
      pictures.push_back(promo.ButtonImgData);
    }
    pictures.insert(pictures.end(), promo.Attachments.begin(), promo.Attachments.end());
  }
  return pictures;
}

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
