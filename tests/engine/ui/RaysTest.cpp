#include <cmath>

#include "engine/content/Node.h"
#include "engine/core/Maths.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "support/TestApp.h"

namespace {

constexpr int kSide = 300;
constexpr float kCentre = kSide / 2.0F;

/// Four rays 30 degrees wide from red at the centre to half-clear blue at the rim, over a disc
/// of half their opacity, on black.
class RaysTest : public testing::Test {
 protected:
  /// On black, a pixel is the colour premultiplied.
  static Pixel OnBlack(Color color) {
    const auto level = [&](float channel) {
      return static_cast<std::uint8_t>(std::lround(channel * color.a * UINT8_MAX));
    };
    return {level(color.r), level(color.g), level(color.b), UINT8_MAX};
  }

  /// The gradient at `t` of the way to the rim, as a ray over the disc and as a gap shows it.
  static Pixel Ray(float t) {
    const float alpha = 1 - (t / 2);
    return OnBlack({1 - t, 0, t, alpha + (alpha / 2 * (1 - alpha))});
  }
  static Pixel Gap(float t) { return OnBlack({1 - t, 0, t, (1 - (t / 2)) / 2}); }

  /// At `pixels` from the centre, `degrees` from the right.
  static Pixel At(const Bitmap& screen, float pixels, float degrees) {
    const float radians = degrees * kRadiansPerDegree;
    return screen.At(static_cast<int>(kCentre + (pixels * std::cos(radians))),
                     static_cast<int>(kCentre - (pixels * std::sin(radians))));
  }

  TestApp _app{{.screen = {.size = {kSide, kSide}}}};
  Ref<GameObject> _camera = _app.Spawn("Camera: {size: 1, background: '#000'}");
  Ref<GameObject> _rays = _app.Spawn(R"(
Canvas: {}
children:
  Rays:
    Rect: stretch
    Rays: {count: 4, width: 30, shine: [[0, "#f00"], [1, "#0000ff80"]], disc: 0.5, edge: 2}
)");
};

MATCHER_P(IsNear, colour, "") {
  *result_listener << int{arg.r} << " " << int{arg.g} << " " << int{arg.b};
  const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  return near(arg.r, colour.r) && near(arg.g, colour.g) && near(arg.b, colour.b);
}

TEST_F(RaysTest, FollowTheGradientInPlainColoursWithAThinEdgeAndTurnWithTheirObject) {
  const Bitmap screen = TestApp::Screenshot();
  for (const float t : {0.1F, 0.3F, 0.5F, 0.7F, 0.9F}) {
    const float pixels = t * kCentre;
    EXPECT_THAT(At(screen, pixels, 0), IsNear(Ray(t))) << "along a ray at " << t;
    EXPECT_THAT(At(screen, pixels, 180), IsNear(Ray(t))) << "along a ray at " << t;
    EXPECT_THAT(At(screen, pixels, 45), IsNear(Gap(t))) << "between rays at " << t;
  }
  EXPECT_THAT(screen.At(2, 2), IsNear(Pixel{0, 0, 0, UINT8_MAX}));
  // Two pixels each side of the edge of a ray, 100 pixels out.
  constexpr float kOut = 100;
  constexpr float kTwoPixels = 2 / kOut * kDegreesPerRadian;
  EXPECT_THAT(At(screen, kOut, 15 - kTwoPixels), IsNear(Ray(kOut / kCentre)));
  EXPECT_THAT(At(screen, kOut, 15 + kTwoPixels), IsNear(Gap(kOut / kCentre)));

  DrawList list;
  Stage::Compose(list);
  ASSERT_FALSE(list.Batches().empty());
  for (const DrawList::Batch& batch : list.Batches()) {
    EXPECT_FALSE(batch.texture);
  }

  _rays->FindChild("Rays")->SetLocalAngle(45);
  const Bitmap turned = TestApp::Screenshot();
  EXPECT_THAT(At(turned, kOut, 45), IsNear(Ray(kOut / kCentre)));
  EXPECT_THAT(At(turned, kOut, 0), IsNear(Gap(kOut / kCentre)));
}

TEST_F(RaysTest, NeedGapsBetweenThem) {
  for (const char* rays : {"{count: 0}", "{count: 4, width: 90}", "{width: 0}"}) {
    EXPECT_THAT(
        [&] { _app.Spawn(std::string("{Canvas: {}, children: {R: {Rays: ") + rays + "}}}"); },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("gaps between them")))
        << rays;
  }
}

}  // namespace
