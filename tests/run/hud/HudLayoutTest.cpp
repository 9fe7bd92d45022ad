/*
 * Starts a run at four screen shapes, projects five HUD parts from world to screen space, and
 * checks that each lies wholly inside the safe area and overlaps none of the others.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/layout/RectTransform.h"
#include "run/DriveTest.h"

namespace {

using HudLayoutTest = DriveTest;

Rect OnScreen(const std::string& parent, const std::string& child) {
  GameObject& object = *World::FindObject(parent)->FindChild(child);
  return RectTransform::Of(object).WorldRect().Transformed(Camera::Main()->WorldToScreen());
}

TEST_F(HudLayoutTest, NothingOverlapsOrLiesUnderACutOut) {
  const std::vector<ScreenShape> shapes{
      {.size = {1024, 768}, .dpi = 132},
      {.size = {1280, 720}},
      {.size = {1680, 720}, .cutOut = {90, 0, 0, 0}},
      {.size = {1680, 720}, .cutOut = {0, 0, 90, 0}},
  };
  for (const ScreenShape& shape : shapes) {
    SCOPED_TRACE(shape.size.x);
    app.Relaunch();
    Screen::SetShape(shape);
    BootGame(app);
    StartRun();
    const std::vector<Rect> parts{
        OnScreen("Navigation", "Safe/Exit"), OnScreen("Hud", "Safe/Bar"),
        OnScreen("DownPanel", "Slots"),      OnScreen("Jump", "Picture"),
        OnScreen("Pedal", "Picture"),
    };
    for (const Rect& part : parts) {
      // Clipping to the safe area leaves a part unchanged only if it lies wholly inside.
      EXPECT_EQ(part.Intersection(Screen::SafeArea()), part);
      // The list includes the part itself, so a count of 1 means that no other part overlaps it.
      EXPECT_EQ(std::ranges::count_if(parts, std::bind_front(&Rect::Overlaps, part)), 1);
    }
  }
}

}  // namespace
