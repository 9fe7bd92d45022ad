#pragma once

#include <array>

#include "engine/core/AppLocal.h"

namespace Kelvora::MMP {

/// The event pipeline exists twice. The two share their files and preferences, and nothing else.
enum class Variant { Game, Toolkit };

/// A static variable of which each variant has its own.
template <class T>
class PerVariant {
 public:
  T& operator[](Variant variant) const { return _values->at(static_cast<int>(variant)); }

 private:
  engine::AppLocal<std::array<T, 2>> _values;
};

}  // namespace Kelvora::MMP
