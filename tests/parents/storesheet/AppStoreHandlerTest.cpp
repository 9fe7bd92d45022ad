/*
 * Plays the messages of a native store sheet to its bridges, which share one receiving object in
 * the world. A message to that object reaches each bridge not yet disposed, and closing also puts
 * back the saved layouts.
 */
#include <gmock/gmock.h>

#include "engine/content/CallByName.h"
#include "engine/core/World.h"
#include "engine/ui/layout/RectTransform.h"
#include "parents/storesheet/AppStoreHandler.h"
#include "support/TestApp.h"

namespace Kelvora::NativeStore {
namespace {

void CloseSheet() {
  // Calls the method by its name on the receiver object, so both names have to match the code
  // exactly.
  CallOnAll(*World::FindObject("AppStoreHandler"), "AppStoreClosed", std::string());
}

TEST(StoreSheet, BridgesShareOneReceiverUntilTheyAreDisposed) {
  const TestApp app;
  const auto first = Make<AppStoreHandler>();
  const auto second = Make<AppStoreHandler>();
  std::vector<int> closed;
  first->OnCloseAppStore.Subscribe(first, [&] { closed.push_back(1); });
  second->OnCloseAppStore.Subscribe(second, [&] { closed.push_back(2); });
  CloseSheet();
  first->Dispose();
  CloseSheet();
  // The first close reaches both bridges, the second just the one that is left: 1, 2, then 2.
  EXPECT_THAT(closed, testing::ElementsAre(1, 2, 2));
}

TEST(StoreSheet, RestoresTheLayoutAfterTheScreenHasTurned) {
  TestApp app;
  RectTransform& rect = RectTransform::Of(*app.Spawn("Rect: {position: [10, 20], size: [30, 40]}"));
  const Rect before = rect.WorldRect();
  const auto bridge = Make<AppStoreHandler>(true);
  // Saved before the pivot and offsets change, since these are the values the close brings back.
  bridge->Rects().Save(rect);
  rect.SetPivot({0, 0});
  rect.SetOffsets({0, 0}, {5, 5});
  CloseSheet();
  // The layout is restored a little after the close, not within the call.
  app.Advance(0.2F);
  EXPECT_EQ(rect.WorldRect(), before);
}

}  // namespace
}  // namespace Kelvora::NativeStore
