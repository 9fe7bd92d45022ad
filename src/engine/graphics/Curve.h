#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/core/Maths.h"

namespace engine {

/// How a value moves from one key to the next.
enum class KeyEase : std::uint8_t { Smooth, Linear, Step, In, Out };

/// The share of the way that is done after the share `t` of the time.
float Eased(KeyEase ease, float t);

/// A value that changes over time, given by keys.
template <class T>
class Keyed {
 public:
  struct Key {
    float time = 0;
    T value{};
    KeyEase ease = KeyEase::Linear;  ///< Towards the next key.
  };

  Keyed() = default;
  explicit Keyed(T constant) : _keys{{0, constant}} {}
  /// In order of time.
  explicit Keyed(std::vector<Key> keys) : _keys(std::move(keys)) {}

  bool IsEmpty() const { return _keys.empty(); }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
  const std::vector<Key>& Keys() const { return _keys; }

  /// Before the first key and after the last the value holds. Without keys it is the default.
  T Evaluate(float time) const {
    if (_keys.empty()) {
      return T{};
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
      return next->value;
    }
    const Key& last = *std::prev(next);
    if constexpr (requires { last.value* time; }) {
      if (next != _keys.end()) {
        const float share = Eased(last.ease, InverseLerp(last.time, next->time, time));
        return Lerp(last.value, next->value, share);
      }
    }
    return last.value;
  }

 private:
  std::vector<Key> _keys;
};

using Curve = Keyed<float>;

namespace detail {

struct KeyNodes {
  float time = 0;
  Node value;
  KeyEase ease = KeyEase::Linear;
};

std::vector<KeyNodes> SplitKeys(const Node& node, KeyEase usualEase);

}  // namespace detail

/// Reads one value, a list of values spread evenly over 0 to 1, or a list of keys. A key is
/// `[time, value...]`, which may end with its ease.
template <class T>
Keyed<T> ReadKeys(const Node& node, KeyEase usualEase) {
  std::vector<typename Keyed<T>::Key> keys;
  for (const detail::KeyNodes& key : detail::SplitKeys(node, usualEase)) {
    keys.push_back({key.time, ReadValue<T>(key.value), key.ease});
  }
  return Keyed<T>(std::move(keys));
}

template <class T>
struct Codec<Keyed<T>> {
  static void Read(const Node& node, Keyed<T>& value, ReadOrigin /*origin*/) {
    value = ReadKeys<T>(node, KeyEase::Linear);
  }
};

}  // namespace engine
