/*
 * Follows one singleton component through creation, duplicates, a scene change, destruction and a
 * relaunch, and logs its lifecycle hooks in a shared list. Instance creates the component on
 * demand until it has been destroyed; after that it returns null, or one that was placed by hand,
 * until the app is relaunched.
 */
#include "engine/content/ContentFiles.h"
#include "foundations/singleton/ComponentSingleton.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;

// Each test expects just the entries of its own app, so nothing may carry over between them.
AppLocal<std::vector<std::string>> hooks;

class Jukebox : public ComponentSingleton<Jukebox> {
 protected:
  void OnAwakened() override { hooks->emplace_back("awakened"); }
  void OnStarted() override { hooks->emplace_back("started"); }
  void OnDestroyed() override { hooks->emplace_back("destroyed"); }
};

TEST(ComponentSingleton, IsCreatedOnFirstUseAndOutlivesScenesAndDuplicates) {
  TestApp app;
  const Ref<Jukebox> first = Jukebox::Instance();
  EXPECT_EQ(first->Owner().Name(), "__Jukebox (Singleton)");
  // Waking happens within Instance itself, while starting waits for the next step.
  EXPECT_THAT(*hooks, ElementsAre("awakened"));

  const Ref<GameObject> other = GameObject::Create("Other");
  other->Add<Jukebox>();
  app.Step();
  // The duplicate is removed, and the list at the end of the test shows that none of its hooks
  // ran.
  EXPECT_FALSE(other->Find<Jukebox>());

  ContentFiles::Define("elsewhere", "children: {Tree: {}}");
  app.LoadScene("elsewhere");
  EXPECT_EQ(Jukebox::Instance(), first);
  EXPECT_FALSE(Jukebox::IsDestroyed());
  EXPECT_THAT(*hooks, ElementsAre("awakened", "started"));
}

TEST(ComponentSingleton, IsNotCreatedAgainAfterItsEnd) {
  TestApp app;
  Jukebox::Instance()->Owner().Destroy();
  app.Step();
  EXPECT_FALSE(Jukebox::Instance());

  const Ref<Jukebox> placed = GameObject::Create("Placed")->Add<Jukebox>();
  app.Step();
  EXPECT_EQ(Jukebox::Instance(), placed);
  // A placed successor is returned by Instance but does not clear the destroyed mark, and its
  // hooks stay silent.
  EXPECT_TRUE(Jukebox::IsDestroyed());
  EXPECT_THAT(*hooks, ElementsAre("awakened", "started", "destroyed"));

  app.Relaunch();
  EXPECT_TRUE(Jukebox::Instance());
}

}  // namespace
