#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// The actions that the debug console offers as buttons, whether or not a console exists yet.
class ConsoleActions {
 public:
  /// The action is listed until its owner is gone. It replaces one of the same title.
  static void Add(const WeakOwner& owner, const std::string& title, std::function<void()> action);

  /// In alphabetical order.
  static std::vector<std::string> Titles();

  /// Does nothing for a title that is not listed.
  static void Run(const std::string& title);
};

}  // namespace engine
