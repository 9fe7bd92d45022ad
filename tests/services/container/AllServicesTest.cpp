/*
 * A service is stored under the type named in the call, a later registration replaces the earlier
 * one, and an empty slot reads as null.
 */
#include "services/container/AllServices.h"
#include "support/TestApp.h"

namespace {

class IHorn : public IService {};
class Horn : public Object, public IHorn {};

TEST(AllServices, EachTypeHasOneSlotThatLastsAsLongAsTheApp) {
  TestApp app;
  const Ref<Horn> second = Make<Horn>();
  AllServices::RegisterSingle<IHorn>(Make<Horn>());
  AllServices::RegisterSingle<IHorn>(second);
  EXPECT_EQ(AllServices::Single<IHorn>(), second);
  // Registering a Horn as IHorn leaves the slot of Horn itself empty.
  EXPECT_FALSE(AllServices::Single<Horn>());

  AllServices::Unregister<IHorn>();
  EXPECT_FALSE(AllServices::Single<IHorn>());

  // Filled again, so that the relaunch has something to clear.
  AllServices::RegisterSingle<IHorn>(second);
  app.Relaunch();
  EXPECT_FALSE(AllServices::Single<IHorn>());
}

}  // namespace
