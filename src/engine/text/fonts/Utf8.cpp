/*
 * Converts between UTF-8 and code points. Neither direction fails: whatever is malformed or no
 * valid character becomes U+FFFD, and decoding goes on behind it.
 */
#include "engine/text/fonts/Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;
constexpr unsigned kContinuationMark = 0x80;
/// Both are indexed by the number of continuation bytes.
constexpr std::array<char32_t, 4> kSmallestValue = {0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> kLeadMark = {0, 0xC0, 0xE0, 0xF0};

// Leaves out the surrogates, D800 to DFFF, and all above 10FFFF.
bool IsCharacter(char32_t value) {
  return value < 0xD800 || (value > 0xDFFF && value <= 0x10FFFF);
}

unsigned char TakeByte(std::string_view& text) {
  const auto byte = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  return byte;
}

int LeadingOnes(char byte) {
  return std::countl_one(static_cast<unsigned char>(byte));
}

// Needs a text that is not empty. The leading ones of the first byte give the length: C3 A9 has
// two, so 3 from the lead and 29 from the next byte make E9.
char32_t TakeCharacter(std::string_view& text) {
  const auto length = static_cast<size_t>(LeadingOnes(text.front()));
  const unsigned char lead = TakeByte(text);
  if (length == 0) {
    return lead;
  }
  // A single leading one marks a continuation byte without a lead, and more than four mark no lead
  // at all.
  if (length == 1 || length > kLeadMark.size()) {
    return kReplacement;
  }
  const size_t continuations = length - 1;
  char32_t value = lead - kLeadMark[continuations];
  for (size_t i = 0; i < continuations; ++i) {
    // The byte that breaks the sequence is not taken, so E2 82 41 gives one replacement and then
    // the letter A.
    if (text.empty() || LeadingOnes(text.front()) != 1) {
      return kReplacement;
    }
    value = (value << kPayloadBits) | (TakeByte(text) & kPayloadMask);
  }
  // Refuses longer forms than needed: C0 80 would give 0, which is below 80.
  return value >= kSmallestValue[continuations] && IsCharacter(value) ? value : kReplacement;
}

void Append(std::string& text, char32_t value) {
  size_t continuations = kSmallestValue.size() - 1;
  // Ends at index 0 at the latest, as nothing is below 0. 20AC stops at two continuations and
  // becomes E2 82 AC.
  while (value < kSmallestValue[continuations]) {
    --continuations;
  }
  text += static_cast<char>(kLeadMark[continuations] | (value >> (continuations * kPayloadBits)));
  while (continuations-- > 0) {
    const unsigned payload = (value >> (continuations * kPayloadBits)) & kPayloadMask;
    text += static_cast<char>(kContinuationMark | payload);
  }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    characters += TakeCharacter(text);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t value : characters) {
    Append(text, IsCharacter(value) ? value : kReplacement);
  }
  return text;
}

}  // namespace engine
