/*
 * Enters a number on the parental gate by tapping one key for each decimal digit, after waiting
 * for the keys to take touches.
 */
#include "support/PassGate.h"

#include <gtest/gtest.h>

#include "parents/gate/ParentalGateMath.h"
#include "support/TestApp.h"

namespace {

// Key 1 stands for the whole pad.
void AwaitKeys(TestApp& app) {
  ASSERT_TRUE(app.AdvanceUntil([] { return TestApp::CanTouch(GatePart("Keys/1")); }));
}

}  // namespace

void TypeAtGate(TestApp& app, int number) {
  AwaitKeys(app);
  for (const char digit : std::to_string(number)) {
    app.Tap(GatePart(std::string("Keys/") + digit));
  }
}

void PassGate(TestApp& app) {
  AwaitKeys(app);
  TypeAtGate(app, GateAnswer());
  ASSERT_TRUE(app.AdvanceUntil([] { return !ParentalGateMath::instance->isPopupShown; }));
}
