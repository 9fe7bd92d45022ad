/*
 * Finds a face by family or by character and remembers the answer for each weight. Known families
 * open from fixed paths; other names, and characters that no known family has, go to fontconfig.
 * Every face comes from `Open`, whose map owns it by file and weight, so the plain pointers in the
 * other maps and in callers' hands hold as long as this object lives.
 */
#include "engine/text/fonts/Typefaces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

struct KnownFamily {
  std::string_view name;
  std::string_view regularFile;
  std::string_view boldFile;

  std::filesystem::path File(bool bold) const {
    return std::filesystem::path("/usr/share/fonts/truetype") / (bold ? boldFile : regularFile);
  }
};

/// In the order in which they stand in for one another.
constexpr auto kKnownFamilies = std::to_array<KnownFamily>({
    {"Comfortaa", "comfortaa/Comfortaa-Regular.ttf", "comfortaa/Comfortaa-Bold.ttf"},
    {"Noto Sans Arabic", "noto/NotoSansArabic-Regular.ttf", "noto/NotoSansArabic-Bold.ttf"},
    {"Noto Sans Hebrew", "noto/NotoSansHebrew-Regular.ttf", "noto/NotoSansHebrew-Bold.ttf"},
    {"Noto Sans Devanagari", "noto/NotoSansDevanagari-Regular.ttf",
     "noto/NotoSansDevanagari-Bold.ttf"},
    {"Noto Sans Thai", "noto/NotoSansThai-Regular.ttf", "noto/NotoSansThai-Bold.ttf"},
    {"Noto Sans Malayalam", "noto/NotoSansMalayalam-Regular.ttf",
     "noto/NotoSansMalayalam-Bold.ttf"},
    {"Noto Sans", "noto/NotoSans-Regular.ttf", "noto/NotoSans-Bold.ttf"},
    {"WenQuanYi Micro Hei", "wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc"},
});

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

Pattern Wish(const std::string& family, char32_t character, bool bold) {
  Pattern wish(FcPatternCreate(), &FcPatternDestroy);
  const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> characters(FcCharSetCreate(),
                                                                           &FcCharSetDestroy);
  FcCharSetAddChar(characters.get(), character);
  // The pattern keeps its own hold on the set and the name, so both may go when this function
  // returns.
  FcPatternAddCharSet(wish.get(), FC_CHARSET, characters.get());
  FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wish.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(wish.get(), FC_OUTLINE, FcTrue);
  // Fills in the properties left open, which matching expects to be set.
  FcDefaultSubstitute(wish.get());
  return wish;
}

}  // namespace

Typeface& Typefaces::OfFamily(std::string_view family, bool bold) {
  // A reference into the map, so that each assignment below is also remembered. If nothing is
  // found it stays null, and the next call searches again.
  Typeface*& face = _byFamily[{std::string(family), bold}];
  const auto* known = std::ranges::find(kKnownFamilies, family, &KnownFamily::name);
  if (face == nullptr && known != kKnownFamilies.end()) {
    face = Open(known->File(bold), bold);
  }
  if (face == nullptr) {
    // Nearly every font has a space, so it hardly sways the choice and the family name decides.
    face = Search(family, U' ', bold);
  }
  if (face == nullptr) {
    throw std::runtime_error("No font is installed");
  }
  return *face;
}

Typeface* Typefaces::WithCharacter(char32_t character, bool bold) {
  // A null answer is remembered too, so a character that no font has is searched for only once.
  const auto [entry, isNew] = _byCharacter.try_emplace({character, bold});
  if (isNew) {
    entry->second = FindFallback(character, bold);
  }
  return entry->second;
}

Typeface* Typefaces::FindFallback(char32_t character, bool bold) {
  // A character that only the last family has opens all eight files on the way; `Open` keeps them
  // for later.
  for (const KnownFamily& family : kKnownFamilies) {
    Typeface* face = Open(family.File(bold), bold);
    if (face != nullptr && face->Has(character)) {
      return face;
    }
  }
  Typeface* nearest = Search(kDefaultFamily, character, bold);
  // Fontconfig answers with the nearest font even when that lacks the character, so the face
  // itself is asked.
  return nearest != nullptr && nearest->Has(character) ? nearest : nullptr;
}

Typeface* Typefaces::Open(const std::filesystem::path& file, bool bold) {
  // The weight belongs to the key because one file can serve both, as WenQuanYi's does, and is
  // then thickened for bold only.
  const auto [entry, isNew] = _byFile.try_emplace({file.string(), bold});
  if (isNew) {
    entry->second = Typeface::Open(file, bold);
  }
  return entry->second.get();
}

Typeface* Typefaces::Search(std::string_view family, char32_t character, bool bold) {
  if (!_systemFonts) {
    _systemFonts.reset(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
  }
  const Pattern wish = Wish(std::string(family), character, bold);
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(_systemFonts.get(), wish.get(), &result), &FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return nullptr;
  }
  // The name belongs to `match`, so it has to be used before that goes out of scope.
  return Open(reinterpret_cast<const char*>(file), bold);
}

}  // namespace engine
