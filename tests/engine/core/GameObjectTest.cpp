/*
 * Checks the life of game objects and their components: the order of hooks, destruction, places in
 * the hierarchy, and searches. A Witness writes each hook it receives into the fixture's trace,
 * and a test compares the trace with the expected order after it has stepped the app. Take empties
 * the trace, so each comparison covers only what happened since the one before.
 */
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

/// Writes down each of its hooks, and may do something more in one of them.
class Witness : public Component {
 public:
  // Keeps a reference to the trace and not a copy, so the trace must outlive the component.
  Witness(Trace& trace, std::string name, int order = 0)
      : _trace(trace), _name(std::move(name)), _order(order) {}

  std::function<void()> eachFrame;
  std::function<void()> whenDestroyed;

 protected:
  int ExecutionOrder() const override { return _order; }
  void WhenAwake() override { Note("awake"); }
  void WhenEnabled() override { Note("on"); }
  void WhenStarted() override { Note("start"); }
  void EachFrame() override { Note("frame", eachFrame); }
  void WhenDisabled() override { Note("off"); }
  void WhenDestroyed() override { Note("gone", whenDestroyed); }
  void WhenPauseChanged(bool paused) override { Note(paused ? "pause" : "resume"); }

 private:
  // Writes the hook down before the extra work runs, so anything that work adds to the trace comes
  // after it.
  void Note(const std::string& hook, const std::function<void()>& more = {}) {
    _trace.push_back(_name + ' ' + hook);
    if (more) {
      more();
    }
  }

  Trace& _trace;
  std::string _name;
  int _order;
};

class GameObjectTest : public testing::Test {
 protected:
  Trace Take() { return std::exchange(trace, {}); }

  // Declared before the app so that it is destroyed after it, since hooks may still write here
  // while the app is torn down.
  Trace trace;
  TestApp app;
  Ref<GameObject> root = GameObject::Create("Root");
  Ref<GameObject> child = GameObject::Create("Child", root);
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3F)
      << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(GameObjectTest, HooksFollowTheSwitchesInExecutionOrder) {
  root->SetActive(false);
  const Ref<Witness> late = root->Add<Witness>(trace, "late");
  // The order of -1 puts this before the other, although it was added later and sits on the child.
  child->Add<Witness>(trace, "early", -1);
  app.Step();
  EXPECT_THAT(Take(), ElementsAre());

  root->SetActive(true);
  // All components awake before the first is enabled, and both happen within SetActive. Starting
  // waits for the next frame.
  EXPECT_THAT(Take(), ElementsAre("early awake", "late awake", "early on", "late on"));
  app.Step();
  EXPECT_THAT(Take(), ElementsAre("early start", "late start", "early frame", "late frame"));

  late->SetEnabled(false);
  app.Step();
  late->SetEnabled(true);
  child->SetActive(false);
  app.Step();
  App::Current().SetPaused(true);
  // Being enabled again brings no second start, and the pause reaches only the component that is
  // still active.
  EXPECT_THAT(Take(), ElementsAre("late off", "early frame", "late on", "early off", "late frame",
                                  "late pause"));
}

TEST_F(GameObjectTest, DestructionWaitsForTheEndOfTheFrameAndReferencesHoldThroughIt) {
  const Ref<Witness> first = root->Add<Witness>(trace, "a");
  const Ref<Witness> second = child->Add<Witness>(trace, "b");
  // Runs while `b` is being destroyed, after `a` has had its own last hook, and must still reach
  // `a` and its owner.
  second->whenDestroyed = [&] { trace.push_back(first->Owner().Name()); };
  app.Step();
  Take();

  root->Destroy();
  // Destroy only marks the object, so the child can be used until the frame ends, and both
  // components still get that frame.
  EXPECT_TRUE(child);
  app.Step();

  EXPECT_THAT(Take(),
              ElementsAre("a frame", "b frame", "a off", "a gone", "b off", "b gone", "Root"));
  EXPECT_FALSE(root || child || first || second);
  EXPECT_THROW(child->Name(), DeadReferenceError);
}

TEST_F(GameObjectTest, AHookThatUsesADestroyedObjectIsLoggedAndTheFrameGoesOn) {
  child->Add<Witness>(trace, "a")->eachFrame = [&] {
    child->DestroyNow();
    // The object is already gone here, so the call throws out of the hook. The frame must log that
    // and go on to `b`.
    child->SetActive(true);
  };
  root->Add<Witness>(trace, "b");
  app.Step();

  EXPECT_EQ(trace.back(), "b frame");
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("GameObject was used after")));
}

TEST_F(GameObjectTest, PlacesCombineDownTheHierarchyAndSurviveANewParent) {
  root->SetPosition(Vec3(1, 2, 3));
  root->SetAngle(90);
  root->SetLocalScale(2);
  child->SetLocalPosition(Vec2(1, 0));
  // The local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 2, 3),
  // which gives (1, 4, 3).
  ExpectNear(child->Position(), {1, 4, 3});
  ExpectNear(root->ToLocal(Vec3(1, 4, 3)), {1, 0, 0});

  child->SetParent(nullptr);
  // Without a parent, local and world values are the same, so they now show the place, angle and
  // scale the child had before.
  ExpectNear(child->LocalPosition(), {1, 4, 3});
  ExpectNear(child->LocalEulerAngles(), {0, 0, 90});
  ExpectNear(child->LocalScale(), Vec3(2));

  child->SetEulerAngles({10, -20, 30});
  // Angles read back from 0 up to 360, so -20 becomes 340.
  ExpectNear(child->EulerAngles(), {10, 340, 30});

  root->SetLocalScale(0);
  child->SetParent(root);
  // A scale of 0 cannot be undone, so no local position could keep the child where it was, and it
  // lands on its parent.
  ExpectNear(child->Position(), {1, 2, 3});
  // The child is already below the root, so this would close a circle.
  EXPECT_THROW(root->SetParent(child), std::logic_error);
}

TEST_F(GameObjectTest, SearchesSkipWhatIsInactiveUnlessAsked) {
  const Ref<Witness> witness = child->Add<Witness>(trace, "a");
  child->SetTag("Player");
  EXPECT_EQ(World::FindObjectWithTag("Player"), child);

  child->SetActive(false);
  EXPECT_FALSE(World::FindObject("Child") || root->FindInChildren<Witness>());
  EXPECT_EQ(root->FindInChildren<Witness>(Search::All), witness);
  EXPECT_EQ(World::Find<Witness>(Search::All), witness);
}

}  // namespace
