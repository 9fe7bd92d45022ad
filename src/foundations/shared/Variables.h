#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/Scripting.h"
#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/graphics/Texture.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils::Variables {

/// A value that screens share through a data asset, for as long as the asset stays loaded.
class Variable : public DataAsset {
 public:
  /// After every accepted change, even to the same value.
  Signal<> OnUpdate;

 protected:
  Variable() = default;

  void InvokeUpdate() const { OnUpdate.Emit(); }

  /// While set, the value stays as the content gave it.
  bool _manualMode = false;
};

/// A variable that holds a `T`. The forms that take another variable ignore an empty one.
template <class T>
class TypedVariable : public Variable {
  static constexpr bool kIsNumber = std::is_same_v<T, int> || std::is_same_v<T, float>;

 public:
  static void Describe(Schema<TypedVariable>& schema) {
    schema.Field("_manualMode", &TypedVariable::_manualMode);
    schema.Field("_value", &TypedVariable::_value);
    schema.Action("SetValue", &TypedVariable::SetValue);
    schema.Action("SetValueFrom", &TypedVariable::SetValueFrom);
    if constexpr (kIsNumber) {
      schema.Action("ApplyChange", &TypedVariable::ApplyChange);
      schema.Action("ApplyChangeFrom", &TypedVariable::ApplyChangeFrom);
    }
  }

  const T& Value() const { return _value; }

  void SetValue(T value) {
    if (!_manualMode) {
      _value = std::move(value);
      InvokeUpdate();
    }
  }

  void SetValueFrom(const Ref<TypedVariable>& source) {
    if (source) {
      SetValue(source->_value);
    }
  }

  /// Adds to the value. An integer wraps around.
  void ApplyChange(T amount)
    requires kIsNumber
  {
    using Sum = std::conditional_t<std::is_integral_v<T>, std::uint32_t, T>;
    SetValue(static_cast<T>(static_cast<Sum>(_value) + static_cast<Sum>(amount)));
  }

  void ApplyChangeFrom(const Ref<TypedVariable>& amount)
    requires kIsNumber
  {
    if (amount) {
      ApplyChange(amount->_value);
    }
  }

 private:
  static T InitialValue() {
    if constexpr (std::is_same_v<T, Color>) {
      return {0, 0, 0, 0};
    } else {
      return {};
    }
  }

  T _value = InitialValue();
};

using BoolVariable = TypedVariable<bool>;
using ColorVariable = TypedVariable<Color>;
using FloatVariable = TypedVariable<float>;
using IntVariable = TypedVariable<int>;
using StringVariable = TypedVariable<std::string>;
using TemplateVariable = TypedVariable<Ref<Template>>;
using Texture2DVariable = TypedVariable<Ref<Texture>>;

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils::Variables
