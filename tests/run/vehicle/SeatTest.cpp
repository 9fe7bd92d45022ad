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

/// Each vehicle of the fleet on display in turn, against white.
class Seat : public testing::Test {
 protected:
  Seat() {
    BootGame(app);
    app.Spawn("{position: [0, 0.8], Camera: {size: 3, background: '#fff'}}");
  }

  void ForEachVehicle(const std::function<void(GameObject& vehicle)>& look) {
    const std::vector<std::string> names = Fleet();
    for (std::size_t id = 0; id < names.size(); ++id) {
      SCOPED_TRACE(names[id]);
      const Ref<GameObject> vehicle = app.Spawn(
          fmt::format("{{from: vehicles/garage, with: {{name: {}, id: {}}}}}", names[id], id));
      app.Step();
      look(*vehicle);
      vehicle->Destroy();
    }
  }

  TestApp app{{.screen = {.size = {600, 600}}}};
};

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

/// The top of the roof whose underside is there.
float RoofTop(const Bitmap& screen, Vec2 underside) {
  float y = underside.y;
  while (y < Camera::Main()->View().max.y && IsPainted(screen, Vec2(underside.x, y))) {
    y += kStep;
  }
  return y;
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

/// A vehicle on display, as the picture of its body alone shows it, with the driver at its seat.
struct Display {
  Rect body;
  std::optional<float> roof;
  float roofTop = kInfinity;
  float topBehind;
  /// The driver as the garage shows her, with no costume.
  Rect bare;
};

Display Look(TestApp& app, GameObject& vehicle) {
  GameObject& seat = *vehicle.FindChild("Seat");
  const Rect body = vehicle.FindChild("body")->Find<Renderer>()->Bounds();
  for (const Ref<GameObject>& part : vehicle.Children()) {
    part->SetActive(part->Name() == "body");
  }
  app.Step();
  const Bitmap screen = TestApp::Screenshot();
  seat.SetActive(true);
  app.Step();
  const Rect bare = seat.Find<SkeletonAnimation>()->Bounds();
  const std::optional<float> roof = RoofOver(screen, seat.Position());
  return {.body = body,
          .roof = roof,
          .roofTop = roof ? RoofTop(screen, Vec2(seat.Position().x, *roof)) : kInfinity,
          .topBehind = TopBehind(screen, body, bare.min.x),
          .bare = bare};
}

/// Seated as the run seats her in that world: moved and scaled on the seat, in its costume.
void ExpectSeatedInside(TestApp& app, GameObject& seat, const Display& display,
                        const std::string& world) {
  SCOPED_TRACE(world);
  const Ref<WorldConfig> config = Assets::Load<WorldConfig>("worlds/" + world + "/world");
  const Ref<SkeletonAnimation> driver = seat.Find<SkeletonAnimation>();
  driver->SetSkin(config->SkinName);
  app.Step();
  const Vec2 origin = seat.Position();
  const auto seated = [&](Vec2 point) {
    return origin + Vec2(config->CharacterPositionOffset) +
           ((point - origin) * Vec2(config->CharacterScale));
  };
  const Rect costumed = driver->Bounds();
  EXPECT_GT(seated(costumed.Centre()).x, display.body.min.x);
  EXPECT_LT(seated(costumed.Centre()).x, display.body.max.x);
  EXPECT_GT(seated(costumed.min).y, display.body.min.y);
  // A hat may go behind the roof, but not her head, and the hat not through the roof.
  EXPECT_LT(seated(display.bare.max).y, display.roof.value_or(kInfinity));
  EXPECT_LT(seated(costumed.max).y, display.roofTop);
}

// Kelvora sits in every vehicle, in the garage and in each world's costume on the road: within its
// length, her feet hidden in it, and under its roof where it has one, hat and all. What rises
// behind her higher than her shoulders is a cab, with a roof over her.
TEST_F(Seat, KelvoraSitsInsideEveryVehicleAndUnderItsRoof) {
  ForEachVehicle([&](GameObject& vehicle) {
    const Display display = Look(app, vehicle);
    GameObject& seat = *vehicle.FindChild("Seat");
    const float shoulders = Lerp(seat.Position().y, display.bare.max.y, 0.5F);
    EXPECT_TRUE(display.roof || display.topBehind < shoulders) << "no roof over the driver";
    for (const std::string world :
         {"candy", "forest", "ocean", "halloween", "christmas", "space"}) {
      ExpectSeatedInside(app, seat, display, world);
    }
  });
}

/// Her face's fur and the pale mask round her eyes, which only her tail and belly have besides.
constexpr std::array kFace{Pixel{0xa0, 0x9c, 0xc9, 0xff}, Pixel{0xf3, 0xf0, 0xfb, 0xff}};
/// Above her belly and below her chin, and in front of her tail, in every move, from the seat.
constexpr Vec2 kChin{-0.5F, 0.64F};
/// Where an outline meets hers, they may share a few pixels: a hundredth of a unit or so.
constexpr int kTouching = 4;
/// How often her moves on the road are looked at, in frames.
constexpr int kFramesBetweenLooks = 6;
constexpr Color kBlack{0, 0, 0, 1};

/// What is drawn solidly, not through glass, as the same picture on white and on black shows.
struct Solid {
  Bitmap onWhite;
  Bitmap onBlack;

  bool At(int column, int row) const {
    const Pixel pixel = onWhite.At(column, row);
    return pixel != kBackground && pixel == onBlack.At(column, row);
  }
};

Solid TakeSolid(TestApp& app) {
  Camera& camera = *Camera::Main();
  const Color background = camera.Background();
  app.Step();
  Bitmap onWhite = TestApp::Screenshot();
  camera.SetBackground(kBlack);
  app.Step();
  Bitmap onBlack = TestApp::Screenshot();
  camera.SetBackground(background);
  return {std::move(onWhite), std::move(onBlack)};
}

/// How many pixels of her face the solid picture in front of her covers.
int CoveredFace(const Bitmap& driver, const Solid& front, Vec2 chin) {
  // The screen counts from its bottom, the picture from its top.
  const Vec2 corner = Camera::Main()->WorldToScreen(chin);
  const int chinRow = driver.Height() - 1 - static_cast<int>(corner.y);
  int covered = 0;
  for (int row = 0; row < chinRow; ++row) {
    for (int column = static_cast<int>(corner.x); column < driver.Width(); ++column) {
      const bool face = std::ranges::find(kFace, driver.At(column, row)) != kFace.end();
      covered += face && front.At(column, row) ? 1 : 0;
    }
  }
  return covered;
}

// Nothing solid of a vehicle in front of Kelvora comes over her face, in any of the moves that she
// makes on the road: she leans into a jump, back when she stops, and waves. A windscreen may.
TEST_F(Seat, NothingOfTheVehicleComesOverKelvorasFaceAsSheMoves) {
  ForEachVehicle([&](GameObject& vehicle) {
    for (const Ref<GameObject>& part : vehicle.Children()) {
      part->SetActive(part->Name() != "back" && part->Name() != "Seat");
    }
    const Solid front = TakeSolid(app);
    for (const Ref<GameObject>& part : vehicle.Children()) {
      part->SetActive(part->Name() == "Seat");
    }
    const GameObject& seat = *vehicle.FindChild("Seat");
    const Ref<SkeletonAnimation> driver = seat.Find<SkeletonAnimation>();
    const Vec2 chin = Vec2(seat.Position()) + kChin;
    for (const std::string move :
         {"car-fun", "car-stop", "car-slowly", "car-wow", "car-wave", "car-giggle"}) {
      SCOPED_TRACE(move);
      driver->SetAnimation(1, move, false);
      int worst = 0;
      for (int frame = 0; frame < 90; frame += kFramesBetweenLooks) {
        app.Step(kFramesBetweenLooks);
        worst = std::max(worst, CoveredFace(TestApp::Screenshot(), front, chin));
      }
      EXPECT_LE(worst, kTouching);
    }
  });
}

}  // namespace
