/*
 * Holds callbacks in one map from title to owner and function. Adding, listing and running all
 * reach it through `LivingActions`, which first drops entries whose owner is gone, so a dead
 * owner's callback is neither listed nor run.
 */
#include "engine/console/ConsoleActions.h"

#include <map>

#include "engine/core/AppLocal.h"

namespace engine {
namespace {

struct OwnedAction {
  WeakOwner owner;
  std::function<void()> run;
};

// Titles come out in alphabetical order because the map sorts its keys by them.
const AppLocal<std::map<std::string, OwnedAction>> kActions;

std::map<std::string, OwnedAction>& LivingActions() {
  std::erase_if(*kActions, [](const auto& entry) { return !entry.second.owner.IsAlive(); });
  return *kActions;
}

}  // namespace

void ConsoleActions::Add(const WeakOwner& owner, const std::string& title,
                         std::function<void()> action) {
  // Assigning through the index overwrites both owner and function of an earlier action.
  LivingActions()[title] = {.owner = owner, .run = std::move(action)};
}

std::vector<std::string> ConsoleActions::Titles() {
  std::vector<std::string> titles;
  for (const auto& [title, action] : LivingActions()) {
    titles.push_back(title);
  }
  return titles;
}

void ConsoleActions::Run(const std::string& title) {
  const auto& actions = LivingActions();
  if (const auto found = actions.find(title); found != actions.end()) {
    // A copy, because the action may replace itself.
    const OwnedAction action = found->second;
    action.run();
  }
}

}  // namespace engine
