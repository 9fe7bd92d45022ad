/*
 * Turns a setting into Base64 text and back through a fixed binary layout: a preamble, the raw
 * value and an end mark. Encode joins the three and converts them with ToBase64. Decode undoes the
 * Base64, builds the same preamble again for its type and compares, so it reads no fields one by
 * one. Both directions share Preamble, which keeps them in step, and a change there would make
 * stored settings unreadable.
 */
#include "foundations/audio/SettingRecord.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace CoreUtils::SoundManager::Audio {
namespace {

// BytesOf and Decode copy numbers as they lie in memory, without swapping bytes.
static_assert(std::endian::native == std::endian::little, "The record's numbers are little-endian");

constexpr char kHeaderRecord = 0x00;
constexpr char kSystemClassRecord = 0x04;
constexpr char kMessageEndRecord = 0x0B;
constexpr char kPrimitiveMember = 0x00;
constexpr char kBooleanType = 0x01;
constexpr char kSingleType = 0x0B;
// Written twice, as the root id in the header and as the id of the class record it points to, so
// the two must agree.
constexpr std::int32_t kObjectId = 1;
constexpr std::int32_t kNoHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kMemberCount = 1;

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::size_t kDigitsPerGroup = 4;

std::string ToBase64(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char byte : bytes) {
    // The cast keeps a negative char from spreading its sign over the bits already collected.
    bits = (bits << kByteBits) | static_cast<std::uint8_t>(byte);
    for (bitCount += kByteBits; bitCount >= kDigitBits; bitCount -= kDigitBits) {
      // The remainder by 64 keeps the lowest six bits, since bits already written stay in the
      // accumulator.
      text += kDigits[(bits >> (bitCount - kDigitBits)) % kDigits.size()];
    }
  }
  // Two or four bits may be left, and zeros fill them up to a digit. The single byte 1 gives A,
  // then 1 << 4 = 16, which is Q, and padding makes it "AQ==".
  if (bitCount > 0) {
    text += kDigits[(bits << (kDigitBits - bitCount)) % kDigits.size()];
  }
  while (text.size() % kDigitsPerGroup != 0) {
    text += '=';
  }
  return text;
}

/// Stops at the first character that is no digit.
std::string FromBase64(std::string_view text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  // Padding ends the digits too. For "AQ==" the digits 0 and 16 give twelve bits, the byte is 16
  // >> 4 = 1, and the four spare bits are dropped.
  for (const char digit : text.substr(0, text.find_first_not_of(kDigits))) {
    bits = (bits << kDigitBits) | kDigits.find(digit);
    bitCount += kDigitBits;
    if (bitCount >= kByteBits) {
      bitCount -= kByteBits;
      bytes += static_cast<char>(bits >> bitCount);
    }
  }
  return bytes;
}

template <class T>
std::string BytesOf(T value) {
  const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
  return {bytes.begin(), bytes.end()};
}

// One length byte is enough only for names under 128 characters; those used here have 7 to 14.
std::string WithLength(const std::string& name) {
  return static_cast<char>(name.size()) + name;
}

/// All of a record that comes before its value.
template <class T>
std::string Preamble() {
  constexpr bool kIsFlag = std::is_same_v<T, bool>;
  const std::string header = kHeaderRecord + BytesOf(kObjectId) + BytesOf(kNoHeaderId) +
                             BytesOf(kMajorVersion) + BytesOf(kMinorVersion);
  const std::string type = kSystemClassRecord + BytesOf(kObjectId) +
                           WithLength(kIsFlag ? "System.Boolean" : "System.Single");
  const std::string members = BytesOf(kMemberCount) + WithLength("m_value") + kPrimitiveMember +
                              (kIsFlag ? kBooleanType : kSingleType);
  // For a bool this is 17 + 20 + 14 = 51 bytes, and for a float 50, as its type name is one letter
  // shorter.
  return header + type + members;
}

}  // namespace

template <class T>
std::string SettingRecord<T>::Encode(T value) {
  return ToBase64(Preamble<T>() + BytesOf(value) + kMessageEndRecord);
}

template <class T>
std::optional<T> SettingRecord<T>::Decode(std::string_view text) {
  const std::string record = FromBase64(text);
  const std::string preamble = Preamble<T>();
  // The exact size, 53 bytes for a bool and 55 for a float, is checked first, so the reads below
  // stay inside the record. Empty text fails here.
  const bool isWhole = record.size() == preamble.size() + sizeof(T) + sizeof(kMessageEndRecord);
  if (!isWhole || !record.starts_with(preamble) || !record.ends_with(kMessageEndRecord)) {
    return std::nullopt;
  }
  if constexpr (std::is_same_v<T, bool>) {
    return record[preamble.size()] != 0;
  } else {
    T value = 0;
    // Copied rather than cast, because the value may lie at an unaligned address.
    std::memcpy(&value, &record[preamble.size()], sizeof value);
    // Infinity and NaN count as unreadable, so SavableValue falls back to its default.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
  }
}

// The templates are defined in this source file, so only these two types can be linked from
// elsewhere.
template class SettingRecord<bool>;
template class SettingRecord<float>;

}  // namespace CoreUtils::SoundManager::Audio
