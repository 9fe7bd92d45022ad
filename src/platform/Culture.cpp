#include "platform/Culture.h"

#include <algorithm>
#include <map>
#include <utility>

namespace platform {

Culture::Culture(std::string tag) : _tag(std::move(tag)) {}

Culture Culture::FromSystemName(std::string_view name) {
  std::string tag(name.substr(0, name.find_first_of(".@")));
  if (tag.empty() || tag == "C" || tag == "POSIX") {
    return Culture();
  }
  std::ranges::replace(tag, '_', '-');
  return Culture(tag);
}

std::string Culture::Language() const {
  return _tag.substr(0, _tag.find('-'));
}

std::string Culture::Region() const {
  for (size_t dash = _tag.find('-'); dash != std::string::npos;) {
    const size_t start = dash + 1;
    dash = _tag.find('-', start);
    std::string part = _tag.substr(start, dash - start);
    if (part.size() == 2) {
      return part;
    }
  }
  return {};
}

std::string Culture::ThreeLetterLanguage() const {
  static const std::map<std::string, std::string> kCodes = {
      {"ar", "ara"}, {"bg", "bul"}, {"ca", "cat"}, {"cs", "ces"}, {"da", "dan"}, {"de", "deu"},
      {"el", "ell"}, {"en", "eng"}, {"es", "spa"}, {"et", "est"}, {"fi", "fin"}, {"fr", "fra"},
      {"he", "heb"}, {"hi", "hin"}, {"hr", "hrv"}, {"hu", "hun"}, {"id", "ind"}, {"in", "ind"},
      {"it", "ita"}, {"iw", "heb"}, {"ja", "jpn"}, {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"},
      {"ml", "mal"}, {"ms", "msa"}, {"nb", "nob"}, {"ne", "nep"}, {"nl", "nld"}, {"no", "nor"},
      {"pl", "pol"}, {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"}, {"sl", "slv"},
      {"sr", "srp"}, {"sv", "swe"}, {"th", "tha"}, {"tl", "tgl"}, {"tr", "tur"}, {"uk", "ukr"},
      {"vi", "vie"}, {"zh", "zho"}};
  std::string language = Language();
  if (language.size() == 3) {
    return language;
  }
  const auto code = kCodes.find(language);
  return code != kCodes.end() ? code->second : "und";
}

}  // namespace platform
