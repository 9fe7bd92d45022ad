/*
 * Defines small assets as text, loads them by address, and records what their subscribers hear
 * when values change or an event is invoked. The order and number of the recorded calls are what
 * the tests compare.
 */
#include <limits>

#include "engine/content/ContentFiles.h"
#include "foundations/shared/GameEvent.h"
#include "foundations/shared/Variables.h"
#include "support/TestApp.h"

namespace {

using namespace KelvoraUtils::KXToolkitUtilities::AppUtils;
using Events::GameEvent;
using Events::GameEventListener;
using Variables::IntVariable;

template <class T>
Ref<T> Define(const std::string& address, std::string_view yaml) {
  // The address given here is also how other text refers to the asset, as the listeners below do
  // with "turned" and "last".
  ContentFiles::Define(address, yaml);
  return Assets::Load<T>(address);
}

TEST(Variables, AnnounceEveryAcceptedChange) {
  const TestApp app;
  const auto free = Define<IntVariable>("free", "{type: IntVariable, _value: 5}");
  const auto fixed =
      Define<IntVariable>("fixed", "{type: IntVariable, _value: 9, _manualMode: true}");
  std::vector<int> seen;
  for (const auto& variable : {free, fixed}) {
    // Both subscriptions record the value of `free`, so an announcement by `fixed` would show up
    // as an extra entry.
    variable->OnUpdate.Subscribe(variable, [&] { seen.push_back(free->Value()); });
  }
  // In turn: 5 - 3 = 2, then 2 again because setting an equal value still announces, then 9 copied
  // from `fixed`. The two calls on `fixed` change and announce nothing because of its manual mode.
  // Last come 1, and 1 + max, which wraps round to min.
  free->ApplyChange(-3);
  free->SetValue(2);
  free->SetValueFrom(fixed);
  fixed->SetValue(1);
  fixed->ApplyChangeFrom(free);
  free->SetValue(1);
  free->ApplyChange(std::numeric_limits<int>::max());
  EXPECT_THAT(seen, testing::ElementsAre(2, 2, 9, 1, std::numeric_limits<int>::min()));
  EXPECT_EQ(fixed->Value(), 9);
}

TEST(GameEvent, CallsTheLatestListenerFirstAndSurvivesResponsesThatDisableOthers) {
  TestApp app;
  const auto event = Define<GameEvent>("turned", "{type: GameEvent}");
  const auto last = Define<IntVariable>("last", "{type: IntVariable}");
  std::vector<int> calls;
  last->OnUpdate.Subscribe(last, [&] { calls.push_back(last->Value()); });
  const Ref<GameObject> root = app.Spawn(R"(
    children:
      L$(n):
        each: 3
        GameEventListener: {_event: turned, _response: ["last:IntVariable.SetValue": $n]})");
  const auto listeners = root->FindAllInChildren<GameEventListener>();

  // This listener is registered already, and adding it again must not make it respond twice.
  event->AddListener(listeners[0]);
  event->Invoke();
  EXPECT_THAT(std::exchange(calls, {}), testing::ElementsAre(3, 2, 1));

  // Switching it off and on moves it to the end of the list, so it is now called first.
  listeners[0]->SetEnabled(false);
  listeners[0]->SetEnabled(true);
  // The first response now deactivates the other listeners while the event is still going through
  // its list, and they must not be called.
  last->OnUpdate.Subscribe(last, [&] { root->SetActive(false); });
  event->Invoke();
  EXPECT_THAT(calls, testing::ElementsAre(1));
}

}  // namespace
