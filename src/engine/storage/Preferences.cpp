#include "engine/storage/Preferences.h"

#include "engine/core/App.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

PreferenceStore& Store() {
  return App::Get<PreferenceStore>();
}

template <class T>
T Read(std::string_view key, T fallback) {
  const T* value = std::get_if<T>(Store().Find(key));
  return value != nullptr ? *value : fallback;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
  return Store().Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
  return Read(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return Read(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Read(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
  Store().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  Store().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Store().Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
  Store().Delete(key);
}

void Preferences::DeleteAll() {
  Store().DeleteAll();
}

void Preferences::Save() {
  Store().SaveSoon();
}

}  // namespace engine
