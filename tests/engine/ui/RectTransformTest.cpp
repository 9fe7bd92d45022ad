/*
 * Checks how anchors, pivots, margins and positions turn into boxes in the world, and that they
 * hold when the screen, the parent or the camera changes. Each test shows a tree, alters its
 * surroundings and compares world places with anchored positions.
 */
#include "engine/content/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace {

using RectTransformTest = UiTest;
using Box4 = std::array<int, 4>;

TEST_F(RectTransformTest, ContentPlacesRectangles) {
  // Boxes are left, bottom, width and height. In the first case the centre lies at (110, 980), and
  // half of 140 off each gives (40, 910). Margins run left, top, right, bottom.
  const std::vector<std::pair<std::string, Box4>> cases{
      {"Rect: {anchor: top-left, position: [110, -100], size: 140}", {40, 910, 140, 140}},
      {"Rect: {anchor: right, pivot: right, size: [200, 80]}", {1720, 500, 200, 80}},
      {"Rect: stretch", {0, 0, 1920, 1080}},
      {"Rect: {anchor: stretch, pivot: top, margin: [10, 20, 30, 40]}", {10, 40, 1880, 1020}},
      {"Rect: {anchor: stretch-top, margin: [60, 0], position: [0, -50], height: 20}",
       {60, 1020, 1800, 20}},
      {"Rect: {anchor: [0.5, 0, 1, 0.5]}", {960, 0, 960, 540}},
      {"Rect: stretch, active: false", {0, 0, 1920, 1080}},
      {"Rect: {size: [10, 10]}, Image: {}, AspectFitter: {ratio: 1}", {0, -420, 1920, 1920}},
  };
  for (const auto& [yaml, box] : cases) {
    Show("It: {" + yaml + "}");
    EXPECT_EQ(Box("It"), box) << yaml;
  }
}

TEST_F(RectTransformTest, FollowsTheScreenFromWhereverTheObjectWasMoved) {
  Show("It: {Rect: {anchor: top-right, position: [-100, -100]}}, Safe: {SafeAreaFitter: {}}");
  At("It").SetPosition(Vec2(1620, 980));
  // Moving the object in the world rewrites its offset from the corner: 1620 - 1920 = -300.
  EXPECT_EQ(RectOf("It").AnchoredPosition(), Vec2(-300, -100));

  Screen::SetShape({.size = {1200, 540}, .cutOut = {40, 0, 0, 0}});
  // At half the height a canvas unit is half a pixel, so the offset of (-300, -100) becomes (-150,
  // -50) from the new corner.
  EXPECT_EQ(Vec2(At("It").Position()), Vec2(1050, 490));
  EXPECT_EQ(Box("Safe"), (Box4{40, 0, 1160, 540}));
}

TEST_F(RectTransformTest, ANewParentKeepsEitherThePlaceOrTheAnchoredPosition) {
  Show("It: {Rect: {anchor: bottom-left, position: [50, 50]}}, Panel: {Rect: {size: 400}}");
  const Ref<GameObject> it = At("It");

  const Ref<GameObject> copy = Instantiate(*it, {.parent = At("Panel")});
  // The panel's bottom left corner is at (760, 340), and the copy keeps its offset of 50 from
  // there.
  EXPECT_EQ(Vec2(copy->Position()), Vec2(810, 390));

  it->SetParent(At("Panel"), Keep::WorldPlace);
  EXPECT_EQ(Vec2(it->Position()), Vec2(50, 50));
  it->SetParent(root, Keep::LocalPlace);
  // Keeping the world place made the offset 50 - 760 = -710 and 50 - 340 = -290; this move carries
  // that offset over unchanged.
  EXPECT_EQ(RectOf("It").AnchoredPosition(), Vec2(-710, -290));
}

TEST_F(RectTransformTest, ACameraCanvasCoversTheViewAndFollowsIt) {
  const Ref<GameObject> camera = app.Spawn("{Camera: {}}");
  Show("It: {Rect: stretch}", "camera, CanvasScaler: {reference: [0, 540]}");
  camera->SetPosition(Vec2(30, 2));
  app.Step();

  EXPECT_EQ(RectOf("It").Size(), Vec2(960, 540));
  // The view is 10 high and 17.8 wide around (30, 2), so it starts at 21.1 and -3.
  EXPECT_EQ(Box("It"), (Box4{21, -3, 18, 10}));

  root->Find<CanvasScaler>()->SetReferenceResolution({480, 0});
  EXPECT_EQ(RectOf("It").Size(), Vec2(480, 270));
}

TEST_F(RectTransformTest, AnAnchoredTweenHoldsToItsAnchorAndBelongsToTheObject) {
  Show("It: {Rect: {anchor: top}}");
  Tweens::AnchoredMoveY(RectOf("It"), -200, 1);
  app.Advance(0.5);
  Screen::SetShape({.size = {960, 540}});
  Tweens::Complete(At("It"));
  // The tween ends 200 units below the top, which on the halved screen is 100 pixels: 540 - 100.
  EXPECT_EQ(Vec2(At("It").Position()), Vec2(480, 440));
}

}  // namespace
