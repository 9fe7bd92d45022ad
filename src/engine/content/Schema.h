#pragma once

#include <type_traits>
#include <utility>

#include "engine/content/Codec.h"
#include "engine/content/TypeInfo.h"

namespace engine {

/// Where a component, data asset or record describes itself, in its
/// `static void Describe(Schema<T>&)`. The description drives loading, copying, wired events and
/// calls by name. A subclass without a `Describe` of its own has its base's.
template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& type) : _type(type) {}

  /// Takes over the description of a base class.
  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Object, B>);
    Include(&B::Describe);
  }

  /// A member that content sets and a copy gets.
  template <class V, class Class>
  void Field(std::string name, V Class::* member) {
    _type.fields.push_back({std::move(name),
                            [member](void* instance, const Node& node, ReadOrigin origin) {
                              Codec<V>::Read(node, Cast(instance).*member, origin);
                            },
                            Copier(member)});
  }

  /// A key that `read(T&, const Node&)` turns into members. Those must be fields or `Copied`.
  template <class Read>
  void Key(std::string name, Read read) {
    const auto apply = [read](void* instance, const Node& node, ReadOrigin /*origin*/) {
      std::invoke(read, Cast(instance), node);
    };
    _type.fields.push_back({std::move(name), apply, nullptr});
  }

  /// A member that a copy gets although content cannot name it.
  template <class V, class Class>
  void Copied(V Class::* member) {
    _type.fields.push_back({{}, nullptr, Copier(member)});
  }

  /// The field that is meant when content gives one value in place of a mapping.
  void Shorthand(std::string field) { _type.shorthand = std::move(field); }

  /// Runs after the whole file is read; what `check(T&)` throws is reported with file and line.
  template <class Callback>
  void Check(Callback check) {
    _type.checks.emplace_back([check](void* instance) { std::invoke(check, Cast(instance)); });
  }

  /// A method for wired events and calls by name. Its result is dropped.
  template <class Result, class Class, class... Args>
  void Action(std::string name, Result (Class::*method)(Args...)) {
    AddAction<std::decay_t<Args>...>(std::move(name), method);
  }
  template <class Result, class Class, class... Args>
  void Action(std::string name, Result (Class::*method)(Args...) const) {
    AddAction<std::decay_t<Args>...>(std::move(name), method);
  }
  template <class Result, class... Args>
  void Action(std::string name, Result (*function)(Args...)) {
    const auto call = [function](T& /*self*/, Args... args) { function(args...); };
    AddAction<std::decay_t<Args>...>(std::move(name), call);
  }

  /// Runs a `Describe`, which may be that of a base class.
  template <class Described>
  void Include(void (*describe)(Schema<Described>&)) {
    Schema<Described> view(_type);
    describe(view);
  }

 private:
  static T& Cast(void* instance) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T&>(*static_cast<Object*>(instance));
    } else {
      return *static_cast<T*>(instance);
    }
  }

  template <class V, class Class>
  static auto Copier(V Class::* member) {
    return [member](void* original, void* copy, const CopyMap& map) {
      if (original != copy) {
        Cast(copy).*member = Cast(original).*member;
      }
      RemapValue(Cast(copy).*member, map);
    };
  }

  template <class... Args, class Method>
  void AddAction(std::string name, Method method) {
    ActionInfo& action = _type.actions.emplace_back();
    action.name = std::move(name);
    action.parameters = {&typeid(Args)...};
    action.invoke = [method](Object& target, std::span<const std::any> args) {
      Call<Args...>(method, static_cast<T&>(target), args, std::index_sequence_for<Args...>());
    };
    if constexpr (sizeof...(Args) == 1) {
      AllowFixedArgument<Args...>(action);
    }
  }

  template <class... Args, class Method, std::size_t... kIndex>
  static void Call(Method method, T& target, [[maybe_unused]] std::span<const std::any> args,
                   std::index_sequence<kIndex...> /*indices*/) {
    std::invoke(method, target, std::any_cast<const Args&>(args[kIndex])...);
  }

  template <class Arg>
  static void AllowFixedArgument(ActionInfo& action) {
    if constexpr (requires { sizeof(Codec<Arg>); }) {
      action.readArgument = [](const Node& node, ReadOrigin origin) {
        return std::any(ReadValue<Arg>(node, origin));
      };
      action.copyArgument = [](const std::any& argument, const CopyMap& map) {
        auto value = std::any_cast<Arg>(argument);
        RemapValue(value, map);
        return std::any(std::move(value));
      };
    }
  }

  TypeInfo& _type;
};

/// A record is a plain struct with a `Describe`; content gives it as a mapping.
template <class T>
  requires(!std::is_base_of_v<Object, T> && requires(Schema<T>& schema) { T::Describe(schema); })
struct Codec<T> {
  static void Read(const Node& node, T& value, ReadOrigin origin) {
    Type().Read(&value, node, origin);
    Type().Check(&value, node);
  }

  static void Remap(T& value, const CopyMap& map) { Type().Copy(&value, &value, map); }

  static const TypeInfo& Type() {
    static const TypeInfo kType = [] {
      TypeInfo type;
      Schema<T>(type).Include(&T::Describe);
      return type;
    }();
    return kType;
  }
};

}  // namespace engine
