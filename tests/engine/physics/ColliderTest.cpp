/*
 * Checks which trigger contacts a moving object reports, in which order, and how shapes follow
 * their objects. SeenAt moves the item, lets physics run for a moment and returns what the Witness
 * on it wrote down since the last call. A plus stands for an entry and a minus for an exit,
 * followed by the name of the other object. The last test asks the raycaster instead and needs no
 * contacts.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/events/Raycaster.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the triggers that its object meets.
class Witness : public Component {
 public:
  // Empties the list as it hands it over, so each check sees only what is new.
  std::vector<std::string> Take() { return std::exchange(_seen, {}); }

  int stays = 0;
  // Runs inside the entry hook, after the entry is written down. Tests use it to disable or
  // destroy things in the middle of a contact.
  std::function<void()> whenEntered = [] {};

 protected:
  void WhenTriggerEntered(Collider& other) override {
    _seen.push_back("+" + other.Owner().Name());
    whenEntered();
  }
  void WhenTriggerStayed(Collider& /*other*/) override { ++stays; }
  void WhenTriggerExited(Collider& other) override { _seen.push_back("-" + other.Owner().Name()); }

 private:
  std::vector<std::string> _seen;
};

class ColliderTest : public testing::Test {
 protected:
  std::vector<std::string> SeenAt(Vec2 place) {
    item->SetPosition(place);
    app.Advance(0.1F);
    return witness->Take();
  }

  // The members below are built in this order, and each needs the ones before it.
  TestApp app;
  Ref<GameObject> scene = app.Spawn(R"(
children:
  Item:
    RigidBody: kinematic
    BoxCollider: {trigger: true}
    children:
      Handle: {position: [0, 0.4], CircleCollider: {trigger: true}}
  Basket: {position: [5, 0], BoxCollider: {trigger: true}}
  Lid: {position: [5.5, 0], CircleCollider: {trigger: true}}
  Jar: {position: [10, 0], BoxCollider: {trigger: true}}
)");
  Ref<GameObject> item = scene->FindChild("Item");
  Ref<GameObject> jar = scene->FindChild("Jar");
  Ref<Witness> witness = item->Add<Witness>();
};

TEST_F(ColliderTest, ADraggedTriggerMeetsStillOnesInOrderWithExitsFirst) {
  const Ref<Witness> basket = scene->FindChild("Basket")->Add<Witness>();
  EXPECT_THAT(SeenAt({0, 0}), IsEmpty());
  EXPECT_THAT(SeenAt({5, 0}), ElementsAre("+Basket", "+Lid"));
  EXPECT_GT(witness->stays, 4);
  // The basket hears of both shapes on the item's body, each under its own object. The item's
  // witness hears only what its own box meets, so Basket came up once above.
  EXPECT_THAT(basket->Take(), ElementsAre("+Item", "+Handle"));
  EXPECT_THAT(SeenAt({10, 0}), ElementsAre("-Basket", "-Lid", "+Jar"));
}

TEST_F(ColliderTest, AShapeFollowsItsObjectsPlaceAndScaleDownToNothing) {
  jar->SetPosition(Vec2(-3, 0));
  EXPECT_THAT(SeenAt({0, 0}), IsEmpty());
  // At its old size the jar around x = -3 did not reach the item at 0. Six times as wide it does,
  // and the minus sign only mirrors it. The height is unchanged, so y = 0.6 stays outside.
  jar->SetLocalScale(Vec3(-6, 1, 1));
  EXPECT_THAT(SeenAt({0, 0}), ElementsAre("+Jar"));
  EXPECT_TRUE(jar->Find<Collider>()->Contains({-0.1F, 0}));
  EXPECT_FALSE(jar->Find<Collider>()->Contains({-0.1F, 0.6F}));
  // At scale 0 there is no shape left: the contact ends and even the centre is not inside.
  jar->SetLocalScale(0);
  EXPECT_THAT(SeenAt({-3, 0}), ElementsAre("-Jar"));
  EXPECT_FALSE(jar->Find<Collider>()->Contains({-3, 0}));
}

TEST_F(ColliderTest, OneThatSwitchesItselfOffInItsHookIsCollectedOnce) {
  const Ref<Witness> coin = jar->Add<Witness>();
  coin->whenEntered = [&] { jar->Find<Collider>()->SetEnabled(false); };
  // The entry is not taken back. Both sides get one entry and one exit, although the collider went
  // off in the middle of the hook.
  EXPECT_THAT(SeenAt({10, 0}), ElementsAre("+Jar", "-Jar"));
  EXPECT_THAT(coin->Take(), ElementsAre("+Item", "-Item"));
}

TEST_F(ColliderTest, DestroyingOneEndsItsContactsEvenInsideAHook) {
  EXPECT_THAT(SeenAt({10, 0}), ElementsAre("+Jar"));
  jar->Destroy();
  // The exit hook reads the other object's name, so the jar has to be readable still when its
  // contact ends.
  EXPECT_THAT(SeenAt({10, 0}), ElementsAre("-Jar"));
  witness->whenEntered = [&] { scene->FindChild("Basket")->DestroyNow(); };
  EXPECT_THAT(SeenAt({4.2F, 0}), ElementsAre("+Basket", "-Basket"));
}

TEST_F(ColliderTest, ATouchFindsTheFrontmostPictureByItsOwnBounds) {
  app.Spawn("{Camera: {}, ColliderRaycaster: {layers: [8]}}");
  std::vector<Ref<GameObject>> items;
  // The orders are mixed up on purpose: the frontmost is neither the first nor the last one
  // spawned.
  for (const int order : {5, 9, 6}) {
    const Ref<GameObject> object = items.emplace_back(
        app.Spawn("{layer: 8, position: [0, 2], SpriteRenderer: 'characters/forest/rabbit#head'}"));
    object->Find<SpriteRenderer>()->SetSortingOrder(order);
    // Added after the sprite, whose bounds it takes on. A box of one unit around [0, 2] would miss
    // the point (0.7, 3) and contain (0, 1.6), the reverse of what is expected below.
    object->Add<BoxCollider>();
  }
  const auto front = [](Vec2 at) {
    return Raycasters::Front(Camera::Main()->WorldToScreen(at)).object;
  };
  EXPECT_EQ(front({0.7F, 3}), items[1]);
  EXPECT_FALSE(front({0, 1.6F}));
  EXPECT_FALSE(front({0, 0})) << "another layer";
  items[1]->Find<Collider>()->SetEnabled(false);
  EXPECT_EQ(front({0.7F, 3}), items[2]);
}

}  // namespace
