/*
 * Saves and reads strings, floats and integers in the preferences under keys composed from the
 * product, the section and the entry. The methods compose the key once and use it for both storage
 * and log; AddString does not log. A saved value is found again by the exact key, so changing the
 * key format, an enum name or the product name leaves older values unread.
 */
#include "foundations/preferences/AppPrefs.h"

#include "engine/Scripting.h"
#include "engine/core/Enum.h"
#include "engine/storage/Preferences.h"
#include "platform/Product.h"

namespace {

// Hands the value back, so that one expression can log it and also store or return it. On a read,
// the value logged may be the fallback.
template <class T>
T Logged(std::string_view operation, const std::string& key, T value) {
  if (*AppPrefs::s_isLogEnabled) {
    Log::Info("AppPrefs =[{}]= Key: {} value: {}", operation, key, value);
  }
  return value;
}

}  // namespace

std::string AppPrefs::GetKey(AppSection section, AppStorageKey key) {
  const auto& product = App::Get<platform::Product>();
  std::string name = product.name;
  std::erase(name, ' ');
  // A product named My Game gives a key that begins with Kelvora-[MyGame]. In debug mode the
  // version fills the last brackets, so each version has its own values; otherwise they stay
  // empty.
  return fmt::format("Kelvora-[{}]-[{}]-[{}]-[{}]", name, EnumName(section), EnumName(key),
                     *isDebug ? product.version : "");
}

void AppPrefs::SetString(AppSection section, AppStorageKey key, std::string_view value) {
  const std::string composed = GetKey(section, key);
  Preferences::SetString(composed, Logged("SetString", composed, value));
}

std::string AppPrefs::GetString(AppSection section, AppStorageKey key, std::string_view fallback) {
  const std::string composed = GetKey(section, key);
  return Logged("GetString", composed, Preferences::GetString(composed, fallback));
}

void AppPrefs::SetFloat(AppSection section, AppStorageKey key, float value) {
  const std::string composed = GetKey(section, key);
  Preferences::SetFloat(composed, Logged("SetFloat", composed, value));
}

float AppPrefs::GetFloat(AppSection section, AppStorageKey key, float fallback) {
  const std::string composed = GetKey(section, key);
  return Logged("GetFloat", composed, Preferences::GetFloat(composed, fallback));
}

void AppPrefs::SetInt(AppSection section, AppStorageKey key, int value) {
  const std::string composed = GetKey(section, key);
  Preferences::SetInt(composed, Logged("SetInt", composed, value));
}

int AppPrefs::GetInt(AppSection section, AppStorageKey key, int fallback) {
  const std::string composed = GetKey(section, key);
  return Logged("GetInt", composed, Preferences::GetInt(composed, fallback));
}

void AppPrefs::AddString(AppSection section, AppStorageKey key, std::string_view part,
                         std::string_view fallback) {
  const std::string composed = GetKey(section, key);
  const std::string stored = Preferences::GetString(composed, fallback);
  // Each part ends with a comma: adding a and then b to an empty entry gives "a,b,". Readers must
  // expect the last comma, and a part must not contain one if the list is to be split again. When
  // nothing is stored yet, the fallback is saved in front of the part.
  Preferences::SetString(composed, fmt::format("{}{},", stored, part));
}
