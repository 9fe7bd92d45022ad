#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/References.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"

namespace engine {

/// How a field of type `T` is read from content and copied. To add a type, specialise this with
/// `static void Read(const Node&, T&, ReadOrigin)`, and with
/// `static void Remap(T&, const CopyMap&)` when it holds references to scene objects.
template <class T>
struct Codec;

/// Points the references inside a copied value at the copies of their targets.
template <class T>
void RemapValue(T& value, const CopyMap& map) {
  if constexpr (requires { Codec<T>::Remap(value, map); }) {
    Codec<T>::Remap(value, map);
  }
}

template <class T>
T ReadValue(const Node& node, ReadOrigin origin = nullptr) {
  T value{};
  Codec<T>::Read(node, value, origin);
  return value;
}

namespace detail {

void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, int& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, double& value);
void ReadPlain(const Node& node, std::string& value);
void ReadPlain(const Node& node, Node& value);

/// A list of numbers, or one number for all. A Vec3 given two numbers keeps its z.
void ReadPlain(const Node& node, Vec2& value);
void ReadPlain(const Node& node, Vec3& value);
void ReadPlain(const Node& node, Vec4& value);

/// "#rrggbb", "#rrggbbaa", or three or four numbers.
void ReadPlain(const Node& node, Color& value);

/// The index of the name that the node spells; "top-left" also spells "TopLeft".
int ReadChoice(const Node& node, std::span<const std::string_view> names);

/// The node's text, or the address given to its mapping. An inline data asset needs no `type`.
std::string ReadAddress(const Node& node, const std::type_info& assetType);

/// Reports a failure of `load` as standing at `node`.
void LoadAt(const Node& node, const std::function<void()>& load);

template <class T>
bool IsA(const Object& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

}  // namespace detail

template <class T>
  requires requires(const Node& node, T& value) { detail::ReadPlain(node, value); }
struct Codec<T> {
  static void Read(const Node& node, T& value, ReadOrigin /*origin*/) {
    detail::ReadPlain(node, value);
  }
};

template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(const Node& node, E& value, ReadOrigin /*origin*/) {
    value = static_cast<E>(detail::ReadChoice(node, detail::kMemberNames<E>));
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Node& node, Ref<T>& value, [[maybe_unused]] ReadOrigin origin) {
    if (node.IsNull()) {
      value = nullptr;
    } else if constexpr (std::is_base_of_v<Asset, T>) {
      const std::string address = detail::ReadAddress(node, typeid(T));
      detail::LoadAt(node, [&] { value = Assets::Load<T>(address); });
    } else if constexpr (std::is_same_v<T, GameObject>) {
      value = ResolveObject(node.Text(), node, origin);
    } else {
      value = dynamic_cast<T*>(
          &ResolveComponent(node.Text(), node, origin, &detail::IsA<T>, typeid(T)));
    }
  }

  static void Remap(Ref<T>& value, const CopyMap& map) {
    if (!value) {
      return;
    }
    if (const auto found = map.find(value.SharedLifetime()->object); found != map.end()) {
      value = dynamic_cast<T*>(found->second);
    }
  }
};

template <class T>
struct Codec<AssetReference<T>> {
  static void Read(const Node& node, AssetReference<T>& value, ReadOrigin /*origin*/) {
    value.address = node.IsNull() ? std::string() : detail::ReadAddress(node, typeid(T));
    if (value.IsSet()) {
      Assets::ReferenceRead().Emit(node, [address = value.address] { Assets::Load<T>(address); });
    }
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Node& node, std::optional<T>& value, ReadOrigin origin) {
    value = node.IsNull() ? std::nullopt : std::optional<T>(ReadValue<T>(node, origin));
  }

  static void Remap(std::optional<T>& value, const CopyMap& map) {
    if (value) {
      RemapValue(*value, map);
    }
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Node& node, std::vector<T>& values, ReadOrigin origin) {
    values.clear();
    for (const Node& item : node.Items()) {
      values.push_back(ReadValue<T>(item, origin));
    }
  }

  static void Remap(std::vector<T>& values, const CopyMap& map) {
    for (auto&& value : values) {
      if constexpr (!std::is_same_v<T, bool>) {
        RemapValue(value, map);
      }
    }
  }
};

template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> {
  static void Read(const Node& node, std::array<T, kSize>& values, ReadOrigin origin) {
    if (node.Items().size() != kSize) {
      node.Fail("expected a list of " + std::to_string(kSize));
    }
    for (std::size_t index = 0; index < kSize; ++index) {
      Codec<T>::Read(node.Items()[index], values[index], origin);
    }
  }

  static void Remap(std::array<T, kSize>& values, const CopyMap& map) {
    for (T& value : values) {
      RemapValue(value, map);
    }
  }
};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
  static void Read(const Node& node, std::map<Key, T, Order>& values, ReadOrigin origin) {
    values.clear();
    for (const auto& [key, item] : node.Entries()) {
      values.emplace(ReadValue<Key>(item.WithText(key)), ReadValue<T>(item, origin));
    }
  }

  static void Remap(std::map<Key, T, Order>& values, const CopyMap& map) {
    for (auto& [key, value] : values) {
      RemapValue(value, map);
    }
  }
};

}  // namespace engine
