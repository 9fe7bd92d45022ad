/*
 * Checks the foundations that the rest of the engine leans on: state that lives as long as the
 * app, the frame clock, signals, smoothing, rounding, random ranges and the names of enum members.
 * The app and signal tests run inside a TestApp, while those for maths and enums call plain
 * functions.
 */
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;

AppLocal<int> visits{10};

TEST(AppTest, StateStartsAfreshAfterARelaunchWhileTheClockGoesOn) {
  TestApp app;
  const std::int64_t launched = Time::UnixSeconds();
  ++*visits;
  EXPECT_EQ(*visits, 11);

  app.Relaunch(100);
  EXPECT_EQ(*visits, 10);
  EXPECT_EQ(Time::UnixSeconds(), launched + 100);
}

TEST(AppTest, ALongFrameIsCutShortNotCaughtUp) {
  TestApp app;
  int steps = 0;
  App::At(Phase::PhysicsStep).Subscribe(App::Current(), [&] { ++steps; });
  // A single frame of three seconds runs five physics steps and drops the rest, though the real
  // clock still moves by the full three.
  App::Current().Step(3);

  EXPECT_EQ(steps, 5);
  EXPECT_DOUBLE_EQ(Time::Real(), 3);
}

TEST(SignalTest, ListenersMayChangeFailAndLoseTheirOwnerWhileItFires) {
  TestApp app;
  Signal<int> signal;
  std::vector<std::string> calls;
  const Object keeper;
  const Object leaver;
  Ref<Object> service = Make<Object>();
  // Within one emission this listener removes a later one, adds another, lets go of a third one's
  // owner and then throws. Only the last of the original four is left to record the value.
  signal.Subscribe(keeper, [&](int /*value*/) {
    signal.Unsubscribe(leaver);
    signal.Subscribe(keeper, [&](int /*value*/) { calls.emplace_back("newcomer"); });
    service = nullptr;
    throw std::runtime_error("first");
  });
  signal.Subscribe(leaver, [&](int /*value*/) { calls.emplace_back("leaver"); });
  signal.Subscribe(service, [&](int /*value*/) { calls.emplace_back("service"); });
  signal.Subscribe(keeper, [&](int value) { calls.push_back(std::to_string(value)); });

  signal.Emit(4);

  EXPECT_THAT(calls, ElementsAre("4"));
  EXPECT_THAT(app.TakeErrors(), ElementsAre("first"));
}

TEST(MathsTest, SmoothDampArrivesWithoutOvershootAtAnyFrameRate) {
  for (const float frame : {0.005F, 0.1F}) {
    float position = 0;
    // A fast start towards a target only 1 away, which would carry a careless step past it, above
    // all with frames of 0.1 seconds.
    float velocity = 30;
    for (int step = 0; step < RoundToInt(2 / frame); ++step) {
      position = SmoothDamp(position, 1, velocity, 0.3F, frame);
      ASSERT_LE(position, 1);
    }
    EXPECT_NEAR(position, 1, 1e-3);
  }
}

TEST(MathsTest, HalvesRoundToEvenAndRangesExcludeTheirMaximum) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);

  // The seed is fixed, so the hundred draws are the same in each run.
  Random random(1);
  std::set<int> seen;
  for (int draw = 0; draw < 100; ++draw) {
    seen.insert(random.Range(-1, 2));
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

// The gap between 1 and 5 leaves 2 without a member: it prints as its number, but that number does
// not parse back.
enum class Fruit { Apple = 1, lvl_start = 5 };

TEST(EnumTest, MembersAreKnownByName) {
  EXPECT_EQ(EnumName(Fruit::lvl_start), "lvl_start");
  EXPECT_EQ(EnumName(static_cast<Fruit>(2)), "2");
  EXPECT_EQ(ParseEnum<Fruit>("Apple"), Fruit::Apple);
  EXPECT_EQ(ParseEnum<Fruit>("2"), std::nullopt);
}

}  // namespace
