#include "engine/storage/PreferenceFile.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

constexpr const char* kIntegers = "integers";
constexpr const char* kFloats = "floats";
constexpr const char* kTexts = "texts";

std::string Encode(const PreferenceValues& values) {
  Json integers = Json::Object();
  Json floats = Json::Object();
  Json texts = Json::Object();
  for (const auto& [key, value] : values) {
    if (const auto* integer = std::get_if<int>(&value)) {
      integers.Set(key, *integer);
    } else if (const auto* fraction = std::get_if<float>(&value)) {
      // As text, because JSON numbers cannot say "inf" or "nan".
      floats.Set(key, fmt::format("{}", *fraction));
    } else {
      texts.Set(key, std::get<std::string>(value));
    }
  }
  return Json::Object({{kIntegers, integers}, {kFloats, floats}, {kTexts, texts}}).ToText();
}

float ParseFloat(const std::string& text) {
  float value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
    throw JsonError(fmt::format("\"{}\" is not a number", text));
  }
  return value;
}

const std::vector<JsonMember>& Section(const Json& document, const char* name) {
  if (!document[name].IsObject()) {
    throw JsonError(fmt::format("The section \"{}\" is missing", name));
  }
  return document[name].Members();
}

PreferenceValues Decode(const std::string& text) {
  const Json document = Json::Parse(text);
  PreferenceValues values;
  for (const auto& [key, value] : Section(document, kIntegers)) {
    values[key] = value.AsInt();
  }
  for (const auto& [key, value] : Section(document, kFloats)) {
    values[key] = ParseFloat(value.AsText());
  }
  for (const auto& [key, value] : Section(document, kTexts)) {
    values[key] = value.AsText();
  }
  return values;
}

std::optional<PreferenceValues> LoadOrSetAside(const std::filesystem::path& file) {
  if (!Files::Exists(file)) {
    return std::nullopt;
  }
  try {
    return Decode(Files::Read(file));
  } catch (const std::runtime_error& error) {
    const std::string aside = file.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
    Log::Warning(fmt::format("[Preferences] An unreadable file is set aside as {}: {}", aside,
                             error.what()));
    return std::nullopt;
  }
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& folder)
    : _file(folder / "preferences.json"), _spare(folder / "preferences.spare.json") {}

PreferenceValues PreferenceFile::Load() const {
  if (auto values = LoadOrSetAside(_file)) {
    return std::move(*values);
  }
  if (auto values = LoadOrSetAside(_spare)) {
    Log::Warning("[Preferences] The last good copy is used");
    return std::move(*values);
  }
  return {};
}

void PreferenceFile::Store(const PreferenceValues& values) const {
  const std::string text = Encode(values);
  Files::Write(_file, text);
  Files::Write(_spare, text);
}

}  // namespace engine
