/*
 * Turns one good input into a damaged one, with all choices drawn from the dice. Input that parses
 * as JSON usually goes through MutateTree, which rebuilds the tree and hands the values it hits to
 * MutateValue. Everything else, and a share of the JSON, goes to MutateBytes, which knows nothing
 * of structure. Mutate and MutateValue call each other, so JSON kept inside a text is damaged by
 * the same rules.
 */
#include "app/fuzz/Mutator.h"

#include <algorithm>
#include <array>

using engine::Json;
using namespace std::string_view_literals;

namespace {

constexpr double kShareKeptAsJson = 0.85;
constexpr double kShareOfSameType = 0.7;
/// A storm changes many numbers and texts and no types, so that a reader accepts it all at once.
constexpr double kShareOfStorms = 0.5;
constexpr double kShareHitByStorm = 0.3;
constexpr std::size_t kMostChanges = 4;
constexpr std::size_t kLongestPiece = 40;
constexpr std::size_t kMostRepeats = 200;

// The entries with zero bytes need the sv suffix. As plain literals they would end at the first
// zero and become empty.
constexpr auto kTokens = std::to_array<std::string_view>({"\0"sv,
                                                          "\xff\xff\xff\xff",
                                                          "\x7f\xff\xff\xff",
                                                          "\0\0\0\0"sv,
                                                          "\xc3",
                                                          "\xf0\x9f\x9a\x97",
                                                          "\u202e\u05d0",
                                                          "\n",
                                                          "\"",
                                                          "\\",
                                                          "[",
                                                          "{",
                                                          "}",
                                                          ",",
                                                          ": ",
                                                          "~",
                                                          "-",
                                                          "../",
                                                          "$(",
                                                          "$it",
                                                          "%s{}",
                                                          "<b>",
                                                          "</",
                                                          "<link=\"",
                                                          "<color=#",
                                                          "<size=1e30>",
                                                          "99999999999",
                                                          "from: ",
                                                          "each: 999"});
constexpr auto kIntegers =
    std::to_array<std::int64_t>({0, -1, 1, 2, 7, 20, 99, 161, 100'000, INT32_MAX, INT32_MIN});
constexpr auto kTexts = std::to_array<const char*>(
    {"", " ", "-1", "1e38", "-1e38", "nan", "inf", "99999999999999999999", ".", "..", "/", "a/b",
     "../../escape", "file:///dev/zero", "http://", "9999-99-99T99:99:99Z", "{}", "[null]"});
// Each entry must itself be valid JSON, because MutateValue parses it.
constexpr auto kOtherTypes =
    std::to_array<std::string_view>({"null", "true", "0", "1e308", "9223372036854775807", "-0.5",
                                     "\"text\"", "[]", "{}", "[null]", "[[]]", "[{}]"});

// Counts the value itself and all below it, but no member names: {"a":[1,2]} gives 4. The result
// is at least 1, so Mutate can divide by it.
int CountValues(const Json& value) {
  int count = 1;
  if (value.IsArray()) {
    for (const Json& item : value.Items()) {
      count += CountValues(item);
    }
  } else if (value.IsObject()) {
    for (const engine::JsonMember& member : value.Members()) {
      count += CountValues(member.value);
    }
  }
  return count;
}

}  // namespace

std::string Mutator::Mutate(std::string input) {
  const std::optional<Json> json = Json::TryParse(input);
  if (!json || !_dice.Chance(kShareKeptAsJson)) {
    return MutateBytes(std::move(input));
  }
  const bool isStorm = _dice.Chance(kShareOfStorms);
  const auto changes = static_cast<double>(1 + _dice.Below(kMostChanges));
  // Outside a storm, the chance is set so that the wanted number of changes is the average: 3
  // changes among 60 values make 0.05 for each.
  const double chance = isStorm ? kShareHitByStorm : changes / CountValues(*json);
  const Json mutated = MutateTree(*json, chance, isStorm);
  // The dice may hit nothing, or replace a value by its equal. Then the untouched input is tried
  // again with new draws, since an unchanged one would test nothing.
  return mutated != *json ? mutated.ToText() : Mutate(std::move(input));
}

std::string Mutator::MutateBytes(std::string bytes) {
  for (std::size_t left = 1 + _dice.Below(kMostChanges); left > 0; --left) {
    ChangeOnePlace(bytes);
  }
  return bytes;
}

void Mutator::ChangeOnePlace(std::string& bytes) {
  enum Change { Flip, Insert, Overwrite, Erase, Cut, Copy, Repeat, Count };
  // The place may be the very end, so inserting can append and empty input works too.
  const std::size_t place = _dice.Below(bytes.size() + 1);
  const std::string_view token = _dice.OneOf(kTokens);
  // Copied before any change. It is shorter near the end and empty at the end itself.
  const std::string piece = bytes.substr(place, 1 + _dice.Below(kLongestPiece));
  switch (_dice.Below(Count)) {
    case Flip:
      // Flipping bit 1 turns 'a' (0x61) into 'c' (0x63). At the end, bytes[place] reads as zero,
      // and replace appends the new byte where an assignment would not be allowed.
      bytes.replace(place, 1, 1, static_cast<char>(bytes[place] ^ (1 << _dice.Below(8))));
      break;
    case Insert:
      bytes.insert(place, token);
      break;
    case Overwrite:
      // Near the end the token runs over and lengthens the text: "from: " put at place 1 of "abc"
      // gives "afrom: ".
      bytes.replace(place, token.size(), token);
      break;
    case Erase:
      bytes.erase(place, piece.size());
      break;
    case Cut:
      bytes.resize(place);
      break;
    case Copy:
      bytes.insert(_dice.Below(bytes.size() + 1), piece);
      break;
    // Stands for Repeat. With at most 199 rounds of 40 bytes, the input grows by no more than 7960
    // bytes.
    default:
      for (std::size_t left = _dice.Below(kMostRepeats); left > 0; --left) {
        bytes.insert(place, piece);
      }
  }
}

Json Mutator::MutateTree(const Json& value, double chance, bool keepTypes) {
  // A value that is hit is replaced as a whole and its children aren't visited. With keepTypes,
  // only numbers and texts can be hit, so arrays and objects keep their shape and names.
  if (_dice.Chance(chance) && (!keepTypes || value.IsNumber() || value.IsText())) {
    return MutateValue(value, keepTypes);
  }
  Json copy = value;
  if (value.IsArray()) {
    copy = Json::Array();
    for (const Json& item : value.Items()) {
      copy.Add(MutateTree(item, chance, keepTypes));
    }
  } else if (value.IsObject()) {
    for (const auto& [name, member] : value.Members()) {
      copy.Set(name, MutateTree(member, chance, keepTypes));
    }
  }
  return copy;
}

Json Mutator::MutateValue(const Json& value, bool keepType) {
  if (keepType || _dice.Chance(kShareOfSameType)) {
    if (value.IsNumber()) {
      return _dice.OneOf(kIntegers);
    }
    if (value.IsText()) {
      // A text may hold JSON in its turn.
      return _dice.Chance(0.5) ? Json(_dice.OneOf(kTexts)) : Json(Mutate(value.AsText()));
    }
    // Grows the array by a copy of one of its own items, as [1,2] to [1,2,1], which gives readers
    // duplicates. An empty array has no item to copy and falls through to another type.
    if (value.IsArray() && !value.Items().empty()) {
      Json longer = value;
      longer.Add(_dice.OneOf(value.Items()));
      return longer;
    }
  }
  // Also reached by booleans, nulls and objects, whatever the dice said about keeping the type.
  return Json::Parse(_dice.OneOf(kOtherTypes));
}
