#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/Schema.h"

namespace engine {

/// The component and data-asset classes that content can name and that can be copied. It is
/// filled once, before the first app starts.
class Types {
 public:
  /// Under the class's own name unless another is given; a class may have several. An abstract
  /// class is listed so that content can refer to its actions.
  template <class T>
  static void Add(std::string name = {}) {
    TypeInfo type;
    type.isComponent = std::is_base_of_v<Component, T>;
    type.isInstance = &detail::IsA<T>;
    if constexpr (std::is_default_constructible_v<T>) {
      type.create = []() -> Object* { return new T(); };
    }
    if constexpr (requires { &T::Describe; }) {
      Schema<T>(type).Include(&T::Describe);
    }
    Insert(typeid(T), std::move(name), std::move(type));
  }

  /// Null when there is none.
  static const TypeInfo* Named(std::string_view name);
  static const TypeInfo* Of(const std::type_info& type);

 private:
  static void Insert(const std::type_info& id, std::string name, TypeInfo type);
};

}  // namespace engine
