#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/graphics/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "services/content/WorldConfig.h"
#include "support/BootGame.h"

namespace {

constexpr Pixel kBackground{255, 255, 255, 255};
/// Above this, a vehicle's body over the seat is a roof, not the back of the seat.
constexpr float kRoofAboveSeat = 1;
constexpr float kStep = 0.02F;

std::vector<std::string> Fleet() {
  std::vector<std::string> names;
  for (const Node& name : ContentFiles::Document("vehicles/fleet")["names"].Items()) {
    names.push_back(name.Text());
  }
  return names;
}

bool IsPainted(const Bitmap& screen, Vec2 point) {
  const Vec2 pixel = Camera::Main()->WorldToScreen(point);
  // The screen counts from its bottom, the picture from its top.
  const int row = screen.Height() - 1 - static_cast<int>(pixel.y);
  return screen.At(static_cast<int>(pixel.x), row) != kBackground;
}

/// The underside of the roof over that point, if there is one.
std::optional<float> RoofOver(const Bitmap& screen, Vec2 seat) {
  for (float y = seat.y + kRoofAboveSeat; y < Camera::Main()->View().max.y; y += kStep) {
    if (IsPainted(screen, Vec2(seat.x, y))) {
      return y;
    }
  }
  return {};
}

/// The top of what stands behind the driver's back.
float TopBehind(const Bitmap& screen, const Rect& body, float back) {
  float top = body.min.y;
  for (float x = body.min.x + kStep; x < back; x += kStep) {
    for (float y = top; y < body.max.y; y += kStep) {
      if (IsPainted(screen, Vec2(x, y))) {
        top = y;
      }
    }
  }
  return top;
}

// Kelvora sits in every vehicle, in the garage and in each world's costume on the road: within its
// length, her feet hidden in it, and under its roof where it has one.
TEST(Seat, KelvoraSitsInsideEveryVehicleAndUnderItsRoof) {
  TestApp app{{.screen = {.size = {600, 600}}}};
  BootGame(app);
  app.Spawn("{position: [0, 0.8], Camera: {size: 3, background: '#fff'}}");
  const std::vector<std::string> names = Fleet();
  for (std::size_t id = 0; id < names.size(); ++id) {
    SCOPED_TRACE(names[id]);
    const Ref<GameObject> vehicle = app.Spawn(
        fmt::format("{{from: vehicles/garage, with: {{name: {}, id: {}}}}}", names[id], id));
    app.Step();
    GameObject& seat = *vehicle->FindChild("Seat");
    const Rect body = vehicle->FindChild("body")->Find<Renderer>()->Bounds();
    for (const Ref<GameObject>& part : vehicle->Children()) {
      part->SetActive(part->Name() == "body");
    }
    app.Step();
    const Bitmap screen = TestApp::Screenshot();
    const std::optional<float> roof = RoofOver(screen, seat.Position());
    seat.SetActive(true);
    const Ref<SkeletonAnimation> driver = seat.Find<SkeletonAnimation>();
    app.Step();
    const Rect bare = driver->Bounds();
    // What rises behind her higher than her shoulders is a cab, with a roof over her.
    const float shoulders = seat.Position().y + ((bare.max.y - seat.Position().y) * 0.5F);
    if (TopBehind(screen, body, bare.min.x) > shoulders) {
      EXPECT_TRUE(roof) << "no roof over the driver";
    }
    for (const std::string world :
         {"candy", "forest", "ocean", "halloween", "christmas", "space"}) {
      SCOPED_TRACE(world);
      const Ref<WorldConfig> config = Assets::Load<WorldConfig>("worlds/" + world + "/world");
      driver->SetSkin(config->SkinName);
      app.Step();
      // As the run seats her: moved and scaled on the seat.
      const Vec2 origin = seat.Position();
      const auto seated = [&](Vec2 point) {
        return origin + Vec2(config->CharacterPositionOffset) +
               ((point - origin) * Vec2(config->CharacterScale));
      };
      const Rect costumed = driver->Bounds();
      EXPECT_GT(seated(costumed.Centre()).x, body.min.x);
      EXPECT_LT(seated(costumed.Centre()).x, body.max.x);
      EXPECT_GT(seated(costumed.min).y, body.min.y);
      // A hat may go behind the roof, but not her head.
      if (roof) {
        EXPECT_LT(seated(bare.max).y, *roof);
      }
    }
    vehicle->Destroy();
  }
}

}  // namespace
