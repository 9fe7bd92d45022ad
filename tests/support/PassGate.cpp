#include "support/PassGate.h"

#include <gtest/gtest.h>

#include "engine/text/Text.h"
#include "parents/gate/ParentalGateMath.h"
#include "support/TestApp.h"

namespace {

GameObject& GatePart(const std::string& path) {
  return *ParentalGateMath::instance->Owner().FindChild("Popup/" + path);
}

int Digit(const std::string& name) {
  const GameObject& digit = GatePart("Problem/" + name);
  return digit.IsActive() ? std::stoi(digit.Find<Text>()->GetText()) : 0;
}

void AwaitKeys(TestApp& app) {
  ASSERT_TRUE(app.AdvanceUntil([] { return TestApp::CanTouch(GatePart("Keys/1")); }));
}

}  // namespace

int GateAnswer() {
  return 10 * (Digit("LeftTens") + Digit("RightTens")) + Digit("LeftUnits") + Digit("RightUnits");
}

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
