/*
 * Checks what reaches the screen and how cheaply it gets there. Some tests take a screenshot of
 * 200 by 200 pixels and read pixels from it; others have Stage compose the frame into a DrawList,
 * or fill a DrawList by hand, and examine its batches, indices and vertices. Many compare two ways
 * to draw the same thing, one split up or painted in plain colours and one whole from its texture,
 * and allow a difference of a few levels. Screenshots count rows from the top, while draw lists
 * and camera coordinates count from the bottom.
 */
#include <span>
#include <tuple>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Node.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Stage.h"
#include "engine/ui/widgets/Image.h"
#include "support/TestApp.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

// Allows four levels a channel for rounding and leaves alpha out of the comparison. On a mismatch
// it prints the channels it saw.
MATCHER_P(IsNear, colour, "") {
  *result_listener << int{arg.r} << " " << int{arg.g} << " " << int{arg.b};
  const auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
  return near(arg.r, colour.r) && near(arg.g, colour.g) && near(arg.b, colour.b);
}

/// The most that a channel of a pixel differs by between the two, in the top left `corner` of them.
int MostApart(const Bitmap& first, const Bitmap& second, Vec2i corner) {
  int most = 0;
  for (int y = 0; y < corner.y; ++y) {
    for (int x = 0; x < corner.x; ++x) {
      const Pixel a = first.At(x, y);
      const Pixel b = second.At(x, y);
      most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  }
  return most;
}

int MostApart(const Bitmap& first, const Bitmap& second) {
  return MostApart(first, second, {first.Width(), first.Height()});
}

/// A screenshot with one of two things shown.
Bitmap Shot(const Ref<GameObject>& shown, const Ref<GameObject>& hidden) {
  // Leaves `shown` active afterwards, so a caller that composes a draw list next gets the pieces
  // of that one.
  shown->SetActive(true);
  hidden->SetActive(false);
  return TestApp::Screenshot();
}

/// How many times the frame's pieces, each an upright quad, cover the screen of 200 by 200 pixels.
float ScreensPainted() {
  DrawList list;
  Stage::Compose(list);
  const Rect screen{{0, 0}, {200, 200}};
  float area = 0;
  // Each quad is two triangles, so its corners are named by six indices in a row. A piece that is
  // not a quad would throw the count off.
  for (std::size_t index = 0; index < list.Indices().size(); index += 6) {
    // Starts inside out, so the first corner sets both ends. Pieces that overlap are each counted
    // in full, and only what lies on the screen counts.
    Rect piece{Vec2(kInfinity), Vec2(-kInfinity)};
    for (std::size_t corner = 0; corner < 6; ++corner) {
      piece = piece.Including(list.Vertices()[list.Indices()[index + corner]].position);
    }
    area += piece.Intersection(screen).Area();
  }
  return area / screen.Area();
}

// Looks for a batch in which some corners are drained of colour and others are not. The grey
// amount is kept on each vertex, so one draw call can hold both.
bool SomeBatchMixesGreyAndColour() {
  DrawList frame;
  Stage::Compose(frame);
  return std::ranges::any_of(frame.Batches(), [&](const DrawList::Batch& batch) {
    const auto indices = std::span(frame.Indices()).subspan(batch.firstIndex, batch.indexCount);
    const auto greys = [&](std::uint32_t index) { return frame.Vertices()[index].grey > 0; };
    return std::ranges::any_of(indices, greys) && !std::ranges::all_of(indices, greys);
  });
}

/// A white screen of 200 by 200 pixels that shows the world from -1 to 1.
class Drawing : public testing::Test {
 protected:
  // At the fixture's camera, one texel of the picture covers one pixel, so a picture 100 wide
  // fills half the screen's width.
  static Ref<SpriteRenderer> Show(const Bitmap& picture) {
    Ref<SpriteRenderer> renderer = GameObject::Create("Picture")->Add<SpriteRenderer>();
    renderer->SetSprite(Make<Sprite>(Make<Texture>(picture)));
    return renderer;
  }

  static Pixel Centre() { return TestApp::Screenshot().At(100, 100); }

  TestApp _app{{.screen = {.size = {200, 200}}}};
  Ref<GameObject> _camera = _app.Spawn("Camera: {size: 1, background: '#fff'}");
};

TEST_F(Drawing, PicturesStandUprightFollowTheCameraAndUpdate) {
  Bitmap picture(100, 100, kBlue);
  picture.Paste(Bitmap(50, 50, kRed), 0, 0);
  const Ref<SpriteRenderer> renderer = Show(picture);
  _camera->SetPosition(Vec2(0.5F, -0.5F));
  // The origin lies half a unit left of and above the camera, and a unit is 100 pixels: 100 - 50 =
  // 50 across and 100 + 50 = 150 up from the bottom.
  EXPECT_EQ(Camera::Main()->WorldToScreen({0, 0}), Vec2(50, 150));
  EXPECT_EQ(Camera::Main()->ScreenToWorld(Vec2(50, 150)), Vec2(0, 0));

  const Bitmap screen = TestApp::Screenshot();
  // The picture now fills the top left quarter of the screen, and its own top left quarter is red.
  EXPECT_EQ(screen.At(25, 25), kRed);
  EXPECT_EQ(screen.At(75, 25), kBlue);
  EXPECT_EQ(screen.At(25, 75), kBlue);
  EXPECT_EQ(screen.At(125, 125), kWhite);

  renderer->SetFlipX(true);
  // The patch replaces the red quarter in the texture. The flip moves it to the right, so green
  // shows at 75 and not at 25.
  renderer->GetSprite()->GetTexture()->Update(Bitmap(50, 50, kGreen), 0, 0);
  EXPECT_EQ(TestApp::Screenshot().At(75, 25), kGreen);
}

TEST_F(Drawing, SortsByLayerThenOrderThenDepthThenAge) {
  const Ref<SpriteRenderer> red = Show(Bitmap(50, 50, kRed));
  const Ref<SpriteRenderer> blue = Show(Bitmap(50, 50, kBlue));
  // With all else equal the younger is in front. Each change below then lifts the hidden picture
  // by the next stronger rule: depth beats age, order beats depth, and layer beats order.
  EXPECT_EQ(Centre(), kBlue);
  red->Owner().SetPosition(Vec3(0, 0, -1));
  EXPECT_EQ(Centre(), kRed);
  blue->SetSortingOrder(1);
  EXPECT_EQ(Centre(), kBlue);
  red->SetSortingLayer(SortingLayer::Gameplay);
  EXPECT_EQ(Centre(), kRed);
  red->SetEnabled(false);
  EXPECT_EQ(Centre(), kBlue);
}

TEST_F(Drawing, MaterialsDrainAndFade) {
  const Ref<Material> material = Assets::Load<Material>("foundations/materials/grey");
  Show(Bitmap(50, 50, kRed))->SetMaterial(material);
  // Red weighs 0.299 in the brightness of a colour, and 0.299 * 255 is about 76.
  EXPECT_THAT(Centre(), IsNear(Pixel{76, 76, 76}));
  material->SetColor(Color::White().WithAlpha(0.5F));
  // Half of the grey over half of the white background: (76 + 255) / 2 is about 166.
  EXPECT_THAT(Centre(), IsNear(Pixel{166, 166, 166}));
}

// The display paints a batch in colour unless some of it is grey, which costs more a pixel.
TEST_F(Drawing, APictureDrainedOfColourIsGreyWhereItSharesABatchWithOnesInColour) {
  const Ref<Material> drained = Assets::Load<Material>("foundations/materials/grey");
  for (const char* sprite : {"run/track/solid", "foundations/kit/panels#circle"}) {
    std::vector<Ref<GameObject>> shown;
    for (const float x : {-0.5F, 0.5F}) {
      shown.push_back(_app.Spawn(
          fmt::format("{{position: [{}, 0], SpriteRenderer: {{sprite: '{}', color: '#f00', size: "
                      "0.8}}}}",
                      x, sprite)));
    }
    shown[1]->Find<SpriteRenderer>()->SetMaterial(drained);
    // Makes sure that both pictures really share a batch, as the pixels below would prove nothing
    // about sharing if they did not.
    EXPECT_TRUE(SomeBatchMixesGreyAndColour()) << sprite;
    const Bitmap screen = TestApp::Screenshot();
    EXPECT_EQ(screen.At(50, 100), kRed) << sprite;
    EXPECT_THAT(screen.At(150, 100), IsNear(Pixel{76, 76, 76})) << sprite;
    for (const Ref<GameObject>& object : shown) {
      object->Destroy();
    }
  }
}

TEST_F(Drawing, WhiteOnWhiteLeavesNoFringeAtAnyScale) {
  const Ref<GameObject> disc = _app.Spawn("SpriteRenderer: foundations/kit/panels#circle");
  disc->SetLocalAngle(17);
  for (const float scale : {3.0F, 0.6F, 0.07F}) {
    disc->SetLocalScale(scale);
    const Bitmap screen = TestApp::Screenshot();
    // Any darker edge, from filtering in a neighbour or from a wrong blend, would show as a lower
    // value somewhere on the white screen.
    EXPECT_TRUE(std::ranges::all_of(screen.Pixels(), [](Pixel pixel) { return pixel.b >= 253; }));
  }
  // White on white would also pass if nothing were drawn, so a black background shows that the
  // disc is there.
  Camera::Main()->SetBackground(Color::Black());
  EXPECT_THAT(Centre(), IsNear(kWhite));
}

TEST_F(Drawing, FineDetailAveragesOutWhenSmallAndStaysSharpWhereTheSamePictureIsLarge) {
  // Stripes of 4 texels in turn, red and blue, so a pixel that covers a whole pair or more should
  // see an even mix.
  Bitmap stripes(512, 512, kBlue);
  for (int x = 0; x < 512; x += 8) {
    stripes.Paste(Bitmap(4, 512, kRed), x, 0);
  }
  const Ref<SpriteRenderer> small = Show(stripes);
  // The picture is now about 24 pixels wide, and a pair of stripes covers 8 * 0.047, about 0.38 of
  // a pixel. Pixels 92 to 107 lie inside it.
  small->Owner().SetLocalScale(0.047F);
  const Bitmap screen = TestApp::Screenshot();
  for (int x = 92; x < 108; ++x) {
    EXPECT_THAT(screen.At(x, 100), IsNear(Pixel{128, 0, 128}));
  }

  // The same picture, large behind it, in a batch of its own as a glass between keeps them apart.
  const Ref<SpriteRenderer> large = GameObject::Create("Large")->Add<SpriteRenderer>();
  large->SetSprite(small->GetSprite());
  large->SetSortingOrder(-2);
  large->Owner().SetLocalScale(1.6F);
  const Ref<SpriteRenderer> glass = Show(Bitmap(8, 8, Pixel{0, 0, 0, 1}));
  // Order -1 puts the glass between the large picture at -2 and the small one at 0. With an alpha
  // of 1 in 255 it barely tints what it covers.
  glass->SetSortingOrder(-1);
  glass->Owner().SetLocalScale(6);
  const Bitmap both = TestApp::Screenshot();
  for (int x = 92; x < 108; ++x) {
    EXPECT_THAT(both.At(x, 100), IsNear(Pixel{128, 0, 128}));
  }
  // Row 190 lies below the small picture and the glass. Each stripe of the large one is 4 * 1.6 =
  // 6.4 pixels wide, so most pixels fall within one colour.
  int sharp = 0;
  for (int x = 20; x < 180; ++x) {
    const Pixel pixel = both.At(x, 190);
    sharp += (pixel == kRed || pixel == kBlue) ? 1 : 0;
  }
  EXPECT_GT(sharp, 100);
}

TEST_F(Drawing, APictureFirstShownSmallIsSharpWhenItGrows) {
  const Ref<GameObject> coin = _app.Spawn("SpriteRenderer: run/pickups/pickups#coin");
  // Drawn tiny first, so if the texture were prepared only for that size, the later picture would
  // be blurred.
  coin->SetLocalScale(0.1F);
  TestApp::Screenshot();
  coin->SetLocalScale(1);
  const Bitmap grown = TestApp::Screenshot();

  _app.Relaunch();
  _app.Spawn("{Camera: {size: 1, background: '#fff'}, SpriteRenderer: run/pickups/pickups#coin}");
  // After the relaunch the coin is shown large from the start, and the two screenshots must match
  // pixel for pixel.
  EXPECT_TRUE(std::ranges::equal(grown.Pixels(), TestApp::Screenshot().Pixels()));
}

TEST_F(Drawing, ASheetIsTwoDrawCallsAndWhatIsOutOfSightIsNone) {
  // The coins and the magnet come from one sheet and can share a texture, while Far uses another
  // and lies well outside the view.
  _app.Spawn(R"(
children:
  Coin$(n): {each: 5, SpriteRenderer: run/pickups/pickups#coin}
  Far: {position: [50, 0], SpriteRenderer: foundations/kit/panels#circle}
  Magnet: {SpriteRenderer: run/pickups/pickups#magnet}
)");
  DrawList list;
  Stage::Compose(list);
  // The first coin's opaque middle, and then the rest of the page over it.
  ASSERT_EQ(list.Batches().size(), 2);
  EXPECT_TRUE(list.Batches()[0].isOpaque);
  EXPECT_FALSE(list.Batches()[1].isOpaque);
  EXPECT_EQ(list.Batches()[1].texture, list.Batches()[0].texture);
  // Far would stand at 100 + 50 * 100 = 5100 pixels, so this shows that none of its corners were
  // added.
  EXPECT_TRUE(std::ranges::all_of(list.Vertices(), [](const DrawList::ScreenVertex& vertex) {
    return vertex.position.x < 400;
  }));
}

TEST_F(Drawing, OpaquePiecesArePaintedWithoutBlendingInBatchesOfTheirOwnUnlessTheyFade) {
  const Ref<Texture> page = Make<Texture>(Bitmap(8, 8, kRed));
  const Ref<Texture> other = Make<Texture>(Bitmap(8, 8, kBlue));
  const Rect uv = DrawList::kWholeTexture;
  DrawList list;
  list.Begin({100, 100}, Color::White());
  list.AddSolidQuad(page, {{0, 0}, {10, 10}}, uv, Color::White());
  list.AddQuad(page, {{10, 0}, {20, 10}}, uv, Color::White());
  // Under this, the next pieces cannot be painted before it.
  list.AddQuad(other, {{20, 0}, {45, 10}}, uv, Color::White());
  // Overlaps the blended piece from 20 to 45, so it cannot join the first opaque batch of its page
  // and opens a new one.
  list.AddSolidQuad(page, {{30, 0}, {40, 10}}, uv, Color::White());
  // Half transparent, it has to be blended although it was given as solid.
  list.AddSolidQuad(page, {{40, 0}, {50, 10}}, uv, Color::White().WithAlpha(0.5F));
  // Blending an opaque piece changes nothing, so under the last it joins that.
  list.AddSolidQuad(page, {{45, 0}, {55, 10}}, uv, Color::White());
  // Wholly left of the screen, so it adds nothing: the last batch keeps two quads, which are 12
  // indices.
  list.AddSolidQuad(page, {{-20, 0}, {-10, 10}}, uv, Color::White());

  std::vector<std::pair<Ref<Texture>, bool>> batches;
  for (const DrawList::Batch& batch : list.Batches()) {
    batches.emplace_back(batch.texture, batch.isOpaque);
  }
  const std::vector<std::pair<Ref<Texture>, bool>> expected{
      {page, true}, {page, false}, {other, false}, {page, true}, {page, false}};
  EXPECT_EQ(batches, expected);
  EXPECT_EQ(list.Batches().back().indexCount, 12);
  // The second quad of that batch is the sixth in the list, so its first vertex comes after 5 * 4
  // = 20 others.
  EXPECT_EQ(list.Indices().at(list.Batches().back().firstIndex + 6), 20);

  // Each opaque batch costs a draw call more than blending, so only the first few are kept apart.
  list.Begin({100, 100}, Color::White());
  for (int texture = 0; texture < 20; ++texture) {
    list.AddSolidQuad(Make<Texture>(Bitmap(8, 8, kRed)), {{0, 0}, {10, 10}}, uv, Color::White());
  }
  ASSERT_EQ(list.Batches().size(), 20);
  EXPECT_LT(std::ranges::count_if(list.Batches(), &DrawList::Batch::isOpaque), 15);
  // This spot is free, so only the number of opaque batches already in the list speaks against one
  // more.
  EXPECT_FALSE(list.PaintsOpaque(page, Color::White(), {{50, 50}, {60, 60}}));
}

// A picture drawn twice side by side, in an opaque batch and one to blend, is still two batches.
TEST_F(Drawing, APieceThatTheLastBatchDoesNotCoverJoinsTheOneBeforeIt) {
  const Ref<Texture> page = Make<Texture>(Bitmap(8, 8, kRed));
  const Rect uv = DrawList::kWholeTexture;
  const auto draw = [&](DrawList& list, float left) {
    // The solid half lies in rows 0 to 10 and the blended half in rows 10 to 20, so neither covers
    // the other.
    list.AddSolidQuad(page, {{left, 0}, {left + 10, 10}}, uv, Color::White());
    list.AddQuad(page, {{left, 10}, {left + 10, 20}}, uv, Color::White());
  };
  DrawList list;
  list.Begin({100, 100}, Color::White());
  draw(list, 0);
  // Side by side, but for a rounding error, the whole of the next may be opaque.
  EXPECT_TRUE(list.PaintsOpaque(page, Color::White(), {{9.9999F, 0}, {19.9999F, 20}}));
  // The blended batch does not reach the new solid piece, so that piece goes back into the first
  // batch and the new blended one into the second.
  draw(list, 9.9999F);
  ASSERT_EQ(list.Batches().size(), 2);
  // Two quads are 12 indices. Putting the second one into the first batch moves the start of the
  // other batch from 6 to 12.
  EXPECT_EQ(list.Batches()[0].indexCount, 12);
  EXPECT_EQ(list.Batches()[1].firstIndex, 12);
  // Indices are ordered by batch but vertices by arrival: the third quad added, at vertices 8 to
  // 11, is now the second to be painted.
  EXPECT_EQ(list.Indices().at(6), 8);
  EXPECT_EQ(list.Indices().at(18), 12);

  // Under what the last batch blends, it must wait its turn.
  list.AddSolidQuad(page, {{5, 15}, {15, 25}}, uv, Color::White());
  // The new piece overlaps what was blended, so it joins that batch, which grows to three quads or
  // 18 indices.
  ASSERT_EQ(list.Batches().size(), 2);
  EXPECT_EQ(list.Batches()[1].indexCount, 18);
  // Asks where a piece would go without adding it: under the blended rows it would be blended, on
  // free ground painted opaque, and with any transparency blended again.
  EXPECT_FALSE(list.PaintsOpaque(page, Color::White(), {{5, 12}, {8, 14}}));
  EXPECT_TRUE(list.PaintsOpaque(page, Color::White(), {{40, 5}, {50, 8}}));
  EXPECT_FALSE(list.PaintsOpaque(page, Color::White().WithAlpha(0.9F), {{40, 5}, {50, 8}}));

  // Past a few batches that cover none of it, too.
  const Ref<Texture> other = Make<Texture>(Bitmap(8, 8, kBlue));
  list.AddQuad(other, {{30, 0}, {40, 10}}, uv, Color::White());
  list.AddSolidQuad(other, {{40, 0}, {50, 10}}, uv, Color::White());
  list.AddSolidQuad(page, {{60, 0}, {70, 10}}, uv, Color::White());
  // Only one batch was added, as the solid piece of the other page joined the blended one of that
  // page. The last piece went back past two batches into the first.
  ASSERT_EQ(list.Batches().size(), 3);
  EXPECT_EQ(list.Batches()[0].indexCount, 18);
  // The quad added last begins at vertex 7 * 4 = 28 and is now the third of the first batch.
  EXPECT_EQ(list.Indices().at(12), 28);
  EXPECT_EQ(list.Indices().at(list.Batches()[2].firstIndex), 20);
}

TEST_F(Drawing, ARectangleIsDrawnAndMeasuredAsItsFourCornersAre) {
  const Ref<Texture> page = Make<Texture>(Bitmap(64, 32, kRed));
  const Ref<Material> tint = Make<Material>();
  tint->SetColor(Color::White().WithAlpha(0.5F));
  // One plain, one mirrored and stretched unevenly, and one turned by 30 degrees, whose pieces are
  // no longer upright.
  const std::vector<Affine> transforms{
      Affine::From({100, 100, 0}, Quat(), {100, 100, 1}),
      Affine::From({150, 50, 0}, Quat(), {-40, 70, 1}),
      Affine::From({100, 100, 0}, FromEuler({0, 0, 30}), {100, 100, 1})};
  // In turn: the whole texture; an area with its height turned over that reads a single row; one
  // that repeats the texture three times across; and one that the first transform puts at 100 + 5
  // * 100 = 600, beyond the screen.
  const std::vector<std::pair<Rect, Rect>> rects{
      {{{0, 0}, {2, 2}}, DrawList::kWholeTexture},
      {{{-1, 0.5F}, {0.5F, -1}}, {{0.25F, 0.5F}, {0.75F, 0.5F}}},
      {{{-3, -3}, {-1, 3}}, {{0, 0}, {3, 1}}},
      {{{5, 5}, {6, 6}}, DrawList::kWholeTexture}};
  // Goes round the rectangle from its minimum corner. The order must match that of AddQuad, as
  // vertices and indices are compared one by one.
  const auto corners = [](const Rect& area, const Rect& uv, Color color) {
    return std::vector<Vertex>{{area.min, uv.min, color},
                               {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
                               {area.max, uv.max, color},
                               {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}};
  };
  // Adds the same pieces through one of the two interfaces, each once as blended and once as
  // solid, so the lists should come out alike.
  const auto draw = [&](const Affine& transform, const Ref<Material>& material, bool inCorners) {
    DrawList list;
    list.Begin({200, 200}, Color::White());
    list.SetTransform(transform);
    list.SetMaterial(material);
    for (const auto& [area, uv] : rects) {
      for (const Color color : {Color::White(), Color::White().WithAlpha(0.7F), Color::Clear()}) {
        if (inCorners) {
          list.AddQuads(page, corners(area, uv, color));
          list.AddSolidQuads(page, corners(area, uv, color));
        } else {
          list.AddQuad(page, area, uv, color);
          list.AddSolidQuad(page, area, uv, color);
        }
      }
    }
    return list;
  };
  // Red stands for green and blue as well, since each colour used here is white or black.
  const auto positions = [](const DrawList& list) {
    std::vector<float> numbers;
    for (const DrawList::ScreenVertex& vertex : list.Vertices()) {
      numbers.insert(numbers.end(), {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y,
                                     static_cast<float>(vertex.color.r),
                                     static_cast<float>(vertex.color.a), vertex.grey});
    }
    return numbers;
  };
  const auto batches = [](const std::vector<DrawList::Batch>& all) {
    std::vector<std::tuple<std::size_t, std::size_t, bool, bool, bool, float, float>> figures;
    for (const DrawList::Batch& batch : all) {
      figures.emplace_back(batch.firstIndex, batch.indexCount, batch.repeatsX, batch.repeatsY,
                           batch.isOpaque, batch.leastTexelsPerPixel, batch.mostTexelsPerPixel);
    }
    return figures;
  };
  for (const Affine& transform : transforms) {
    for (const Ref<Material>& material : {Ref<Material>(), tint}) {
      const DrawList whole = draw(transform, material, false);
      const DrawList inCorners = draw(transform, material, true);
      EXPECT_EQ(positions(whole), positions(inCorners));
      EXPECT_EQ(whole.Indices(), inCorners.Indices());
      EXPECT_EQ(batches(whole.Batches()), batches(inCorners.Batches()));
    }
  }

  // 64 by 32 texels over 200 by 200 pixels, and a band of one row that is only measured across.
  DrawList list;
  list.Begin({200, 200}, Color::White());
  list.SetTransform(transforms[0]);
  list.AddQuad(page, rects[0].first, rects[0].second, Color::White());
  list.AddQuad(Make<Texture>(Bitmap(64, 32, kRed)), rects[1].first, rects[1].second,
               Color::White());
  ASSERT_EQ(list.Batches().size(), 2);
  // The area is 2 * 100 = 200 pixels each way, so the page has 32 / 200 = 0.16 texels a pixel up
  // and 64 / 200 = 0.32 across.
  EXPECT_FLOAT_EQ(list.Batches()[0].leastTexelsPerPixel, 0.16F);
  EXPECT_FLOAT_EQ(list.Batches()[0].mostTexelsPerPixel, 0.32F);
  // Half of the 64 texels lie over 1.5 * 100 = 150 pixels. With no height in the texture, there is
  // no second figure, so the least and the most are equal.
  EXPECT_FLOAT_EQ(list.Batches()[1].leastTexelsPerPixel, 32.0F / 150);
  EXPECT_FLOAT_EQ(list.Batches()[1].mostTexelsPerPixel, 32.0F / 150);
  EXPECT_FALSE(list.Batches()[0].repeatsX);
}

// A software driver handed a corner outside the screen clips every triangle of the draw call.
TEST_F(Drawing, AnUprightPieceIsCutToTheScreenAndLooksAsItDid) {
  Bitmap picture(100, 100, kBlue);
  picture.Paste(Bitmap(25, 100, kRed), 50, 0);
  // Its right half and lower half show, in the top left corner of the screen.
  Show(picture)->Owner().SetPosition(Vec2(-1, 1));
  const Bitmap screen = TestApp::Screenshot();
  // The picture's middle lies in the screen's corner, so its red columns 50 to 75 fall on pixels 0
  // to 25, and blue follows up to 50.
  EXPECT_EQ(screen.At(10, 10), kRed);
  EXPECT_EQ(screen.At(40, 40), kBlue);
  EXPECT_EQ(screen.At(60, 10), kWhite);
  EXPECT_EQ(screen.At(10, 60), kWhite);

  DrawList list;
  Stage::Compose(list);
  const auto corners = [](const DrawList& list) {
    std::vector<std::pair<Vec2, Vec2>> found;
    for (const DrawList::ScreenVertex& vertex : list.Vertices()) {
      found.emplace_back(vertex.position, vertex.uv);
    }
    return found;
  };
  // The draw list counts from the bottom of the screen.
  const std::vector<std::pair<Vec2, Vec2>> cut{
      {{0, 150}, {0.5F, 0}}, {{50, 150}, {1, 0}}, {{50, 200}, {1, 0.5F}}, {{0, 200}, {0.5F, 0.5F}}};
  // Only the 50 by 50 pixels in sight remain. Texture coordinates count from the bottom too, so
  // the lower half of the picture is 0 to 0.5.
  EXPECT_THAT(corners(list), testing::UnorderedElementsAreArray(cut));

  // Colours and texture coordinates follow where the cut falls; a turned piece is left whole.
  list.Begin({200, 200}, Color::White());
  const Color top = Color::White();
  const Color bottom = Color::Black();
  // Twice as large as what shows of it, with colours that run from white to black up its height.
  const std::vector<Vertex> upright{{{-100, -100}, {0, 0}, top},
                                    {{100, -100}, {1, 0}, top},
                                    {{100, 100}, {1, 1}, bottom},
                                    {{-100, 100}, {0, 1}, bottom}};
  list.AddQuads(nullptr, upright);
  ASSERT_EQ(list.Vertices().size(), 4);
  EXPECT_EQ(list.Vertices()[0].position, Vec2(0, 0));
  EXPECT_EQ(list.Vertices()[0].uv, Vec2(0.5F, 0.5F));
  // The cut falls halfway up the piece, so the colour there is halfway from 255 to 0.
  EXPECT_EQ(list.Vertices()[0].color.r, 128);
  EXPECT_EQ(list.Vertices()[2].position, Vec2(100, 100));
  EXPECT_EQ(list.Vertices()[2].color.r, 0);
  const std::vector<Vertex> turned{{{-50, 100}, {0, 0}, top},
                                   {{100, -50}, {1, 0}, top},
                                   {{250, 100}, {1, 1}, top},
                                   {{100, 250}, {0, 1}, top}};
  // A cut along the screen's edge would no longer leave four corners here, so the first keeps its
  // place beyond the edge.
  list.AddQuads(nullptr, turned);
  EXPECT_EQ(list.Vertices()[4].position, Vec2(-50, 100));
}

// After a blended piece of its own page, a covered picture would be blended whole, so it is drawn
// in the fewer pieces that the baker found for that.
TEST_F(Drawing, APictureWhoseSolidPiecesWouldBeBlendedIsDrawnInFewerPieces) {
  const Ref<Sprite> badge = Sprite::Load("parents/catalogue/badge");
  const Rect area{{0, 0}, {320, 320}};
  // Counts only what is drawn from the badge's page, either in opaque batches or in blended ones.
  const auto trianglesOf = [&](const DrawList& list, bool opaque) {
    std::size_t count = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      const bool counts = batch.texture == badge->GetTexture() && batch.isOpaque == opaque;
      count += counts ? batch.indexCount / 3 : 0;
    }
    return count;
  };
  DrawList list;
  list.Begin({400, 400}, Color::White());
  badge->Draw(list, area, Color::White());
  // Everything the badge costs when nothing lies under it, including its opaque pieces, as the
  // measure for the second drawing.
  const std::size_t alone = trianglesOf(list, false) + trianglesOf(list, true);
  EXPECT_GT(trianglesOf(list, true), 0);

  list.Begin({400, 400}, Color::White());
  // A tiny blended quad from the same page, under the corner of the badge, is enough to change how
  // the badge is drawn.
  list.AddQuad(badge->GetTexture(), {{0, 0}, {1, 1}}, DrawList::kWholeTexture, Color::White());
  badge->Draw(list, area, Color::White());
  EXPECT_EQ(trianglesOf(list, true), 0);
  EXPECT_GT(trianglesOf(list, false), 0);
  // The second count includes the two triangles of the tiny quad and must still be lower.
  EXPECT_LT(trianglesOf(list, false), alone);
}

TEST_F(Drawing, APictureDrawnInPiecesLooksAsItDoesWhole) {
  // Neither white nor grey, so that an error in transparency shows up in at least one channel.
  Camera::Main()->SetBackground(Color{0.2F, 0.4F, 0.9F, 1});
  // Slicing with no border draws it whole.
  const Ref<GameObject> pieces = _app.Spawn(
      "{SpriteRenderer: {sprite: parents/catalogue/badge, size: [1.8, 1.8]}, children: {Over: {"
      "position: [0.5, 0], SpriteRenderer: {sprite: parents/catalogue/badge, size: [1.65, "
      "1.65]}}}}");
  const Ref<GameObject> whole = _app.Spawn(
      "{SpriteRenderer: {sprite: parents/catalogue/badge, size: [1.8, 1.8], mode: sliced}, "
      "children: {Over: {position: [0.5, 0], SpriteRenderer: "
      "{sprite: parents/catalogue/badge, size: [1.65, 1.65], mode: sliced}}}}");
  Shot(pieces, whole);
  DrawList list;
  Stage::Compose(list);
  // Without an opaque batch the badge would not be drawn in pieces at all, and the comparison
  // below would be of two like things.
  ASSERT_TRUE(std::ranges::any_of(list.Batches(), &DrawList::Batch::isOpaque));

  // Upright, upside down, askew and see-through: each can change how the pieces are cut, batched
  // or blended.
  for (const auto& [angle, alpha] :
       {std::pair{0.0F, 1.0F}, {180.0F, 1.0F}, {17.0F, 1.0F}, {0.0F, 0.6F}}) {
    for (const Ref<GameObject>& badge : {pieces, whole}) {
      badge->SetLocalAngle(angle);
      // One of the two badges is switched off at this point, so the search has to include inactive
      // objects.
      for (const Ref<SpriteRenderer>& renderer :
           badge->FindAllInChildren<SpriteRenderer>(Search::All)) {
        renderer->SetColor(Color::White().WithAlpha(alpha));
      }
    }
    EXPECT_LE(MostApart(Shot(pieces, whole), Shot(whole, pieces)), 2)
        << "at " << angle << " degrees and alpha " << alpha;
  }
}

TEST_F(Drawing, AnEvenlyShadedPictureIsPaintedFromItsColoursAsItsTextureWouldBe) {
  // Sliced with no border, it is drawn from its texture.
  const Ref<GameObject> fromColours =
      _app.Spawn("{SpriteRenderer: {sprite: worlds/forest/sky, size: [2, 1.6]}}");
  const Ref<GameObject> fromTexture =
      _app.Spawn("{SpriteRenderer: {sprite: worlds/forest/sky, size: [2, 1.6], mode: sliced}}");
  fromTexture->SetActive(false);
  DrawList list;
  Stage::Compose(list);
  // One opaque batch without a texture shows that the sky is painted from colours at its corners.
  ASSERT_EQ(list.Batches().size(), 1);
  EXPECT_FALSE(list.Batches()[0].texture);
  EXPECT_TRUE(list.Batches()[0].isOpaque);

  for (const bool upsideDown : {false, true}) {
    fromColours->Find<SpriteRenderer>()->SetFlipY(upsideDown);
    fromTexture->Find<SpriteRenderer>()->SetFlipY(upsideDown);
    const Bitmap painted = TestApp::Screenshot();
    fromColours->SetActive(false);
    fromTexture->SetActive(true);
    const Bitmap sampled = TestApp::Screenshot();
    fromColours->SetActive(true);
    fromTexture->SetActive(false);
    // The shade must differ between top and bottom, or turning the picture over would prove
    // nothing.
    EXPECT_NE(painted.At(100, 25), painted.At(100, 175));
    // The sky is 1.6 units or 160 pixels high, from row 20 to 180. So 0 and 199 test the
    // background, and 25 and 175 the rows close to its edges.
    for (const int y : {0, 25, 60, 100, 140, 175, 199}) {
      EXPECT_THAT(painted.At(100, y), IsNear(sampled.At(100, y))) << "at " << y;
    }
  }
}

// Where every texel that filtering reads is one colour, the baker tells the colour, and the piece
// is painted in it without reading the texture.
TEST_F(Drawing, APictureIsPaintedInItsPlainColoursWhereItHasThemAsItsTextureWouldBe) {
  // At a texel a pixel, its top left corner in the screen's. Sliced with no border, it is drawn
  // whole from its texture.
  const Ref<GameObject> inPieces = _app.Spawn(
      "{position: [-1, 1], SpriteRenderer: {sprite: parents/pictures/kitchen-1, size: [7.8, 6]}}");
  const Ref<GameObject> whole = _app.Spawn(
      "{position: [-1, 1], SpriteRenderer: {sprite: parents/pictures/kitchen-1, size: "
      "[7.8, 6], mode: sliced}}");
  // Called for its effect alone: it leaves the picture in pieces on screen for the draw list that
  // follows.
  Shot(inPieces, whole);
  DrawList list;
  Stage::Compose(list);
  const auto plain = std::ranges::find_if(
      list.Batches(), [](const DrawList::Batch& batch) { return !batch.texture; });
  ASSERT_NE(plain, list.Batches().end());
  EXPECT_TRUE(plain->isOpaque);

  // See-through, the plain pieces have to be blended as the textured ones are, and a pixel painted
  // twice where they meet would show.
  for (const float alpha : {1.0F, 0.6F}) {
    for (const Ref<GameObject>& shown : {inPieces, whole}) {
      shown->Find<SpriteRenderer>()->SetColor(Color::White().WithAlpha(alpha));
    }
    EXPECT_LE(MostApart(Shot(inPieces, whole), Shot(whole, inPieces)), 2) << "at alpha " << alpha;
  }
}

TEST_F(Drawing, PlainColoursHideWhatLiesBehindThemAndShowUnderWhatLiesInFront) {
  // Half-transparent red, shown in the middle from pixel 75 to 125, between the blue behind it and
  // the green in front.
  const Ref<SpriteRenderer> glass = Show(Bitmap(50, 50, Pixel{128, 0, 0, 128}));
  glass->SetSortingOrder(1);
  _app.Spawn(R"(
children:
  Behind: {SpriteRenderer: {sprite: run/track/solid, color: '#00f', size: [2, 2]}}
  InFront:
    position: [-0.5, 0]
    SpriteRenderer: {sprite: run/track/solid, color: '#0f0', size: [1, 2], sortingOrder: 2}
)");
  const Bitmap screen = TestApp::Screenshot();
  EXPECT_EQ(screen.At(10, 100), kGreen);
  EXPECT_EQ(screen.At(90, 100), kGreen);
  // Half of the glass's 128 red gives 64, over half of the blue behind it, 128. At 90 the green in
  // front covers the glass instead.
  EXPECT_THAT(screen.At(112, 100), IsNear(Pixel{64, 0, 128, 255}));
  EXPECT_EQ(screen.At(190, 100), kBlue);
}

TEST_F(Drawing, WhatPlainColoursInFrontHideIsNotPaintedAndTheRestLooksAsItDid) {
  const Ref<GameObject> sky =
      _app.Spawn("{SpriteRenderer: {sprite: worlds/forest/sky, size: [2, 2]}}");
  // Ground fills the lower half of the screen and Tower the right quarter, so the sky shows only
  // in the 150 by 100 pixels at the top left.
  const Ref<GameObject> inFront = _app.Spawn(R"(
children:
  Ground:
    position: [0, 0]
    SpriteRenderer: {sprite: run/track/solid, color: '#0f0', size: [2, 1], sortingOrder: 2}
  Tower:
    position: [0.75, 1]
    SpriteRenderer: {sprite: run/track/solid, color: '#00f', size: [0.5, 2], sortingOrder: 3}
)");
  for (const bool upsideDown : {false, true}) {
    // Turned over, the sky's colours must still be right where it is cut off, so both ways are
    // tried.
    sky->Find<SpriteRenderer>()->SetFlipY(upsideDown);
    const Bitmap alone = Shot(sky, inFront);
    inFront->SetActive(true);
    const Bitmap covered = TestApp::Screenshot();
    // About once, where the sky alone and the plain colours in front of it would be 1.75 times.
    EXPECT_LT(ScreensPainted(), 1.2);
    EXPECT_EQ(covered.At(10, 190), kGreen);
    EXPECT_EQ(covered.At(190, 10), kBlue);
    // Where the sky shows, it is as it was, to a level.
    EXPECT_LE(MostApart(alone, covered, {150, 100}), 1) << (upsideDown ? "upside down" : "upright");
  }
}

TEST_F(Drawing, ABlackVeilOverTheWholeScreenDarkensWhatLiesBehindItWithoutBeingPainted) {
  Camera::Main()->SetBackground(Color{0.2F, 0.4F, 0.9F, 1});
  // The scene behind the veil mixes opaque, see-through and partly grey pictures, with and without
  // a texture, because each has to be darkened in its own way.
  Bitmap picture(100, 100, kRed);
  picture.Paste(Bitmap(50, 100, Pixel{0, 96, 0, 128}), 50, 0);
  Show(picture);
  _app.Spawn(
      "{position: [0.5, 0.5], SpriteRenderer: {sprite: run/track/solid, color: '#ffff00aa'}}");
  const Ref<Material> drained = Make<Material>();
  drained->SetGrey(0.7F);
  _app.Spawn("{position: [-0.5, -0.5], SpriteRenderer: {sprite: run/track/solid, color: '#f80'}}")
      ->Find<SpriteRenderer>()
      ->SetMaterial(drained);
  const Bitmap bare = TestApp::Screenshot();
  // Counts the triangles drawn without a texture, which is how an object of plain colour shows up
  // in a draw list.
  const auto plainTriangles = [] {
    DrawList list;
    Stage::Compose(list);
    std::size_t indices = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      indices += batch.texture ? 0 : batch.indexCount;
    }
    return indices / 3;
  };
  const std::size_t behind = plainTriangles();
  const Ref<GameObject> veil = _app.Spawn(
      "{Canvas: {sortingOrder: 5}, children: {Veil: {Rect: stretch, Image: {color: "
      "'#00000099'}}}}");
  _app.Spawn(
      "{Canvas: {sortingOrder: 6}, children: {Front: {Rect: {anchor: top-left, size: 200, pivot: "
      "top-left}, Image: {color: '#f00'}}}}");

  const Bitmap veiled = TestApp::Screenshot();
  // Of plain colour, the quad in front is painted and the veil is not.
  EXPECT_EQ(plainTriangles(), behind + 2);
  // The share of 255 that the veil lets through: 255 - 153 = 102, or 0.4.
  constexpr int kKept = UINT8_MAX - 0x99;
  int mostApart = 0;
  for (int y = 0; y < 200; ++y) {
    // Starts at 40 to stay clear of the red quad in the top left corner, which lies in front of
    // the veil and is not darkened.
    for (int x = 40; x < 200; ++x) {
      const Pixel a = veiled.At(x, y);
      const Pixel b = bare.At(x, y);
      // Compares in steps of 1/255 before dividing: a level of 200 behind the veil should be seen
      // as 200 * 102 / 255 = 80.
      const auto apart = [](std::uint8_t seen, std::uint8_t unveiled) {
        return std::abs((seen * UINT8_MAX) - (unveiled * kKept)) / UINT8_MAX;
      };
      mostApart = std::max({mostApart, apart(a.r, b.r), apart(a.g, b.g), apart(a.b, b.b)});
    }
  }
  EXPECT_LE(mostApart, 2);
  EXPECT_EQ(veiled.At(10, 10), kRed);

  // One that leaves a few rows of pixels bare is painted.
  veil->FindInChildren<Image>()->GetRect().SetOffsets({0, 0}, {0, -20});
  const Bitmap painted = TestApp::Screenshot();
  // The veil now costs its own two triangles on top of the two of the red quad.
  EXPECT_EQ(plainTriangles(), behind + 4);
  // The top row is one of those left bare, so it must look as it did without a veil.
  EXPECT_EQ(painted.At(100, 0), bare.At(100, 0));
  EXPECT_THAT(painted.At(100, 100), IsNear(veiled.At(100, 100)));
}

TEST_F(Drawing, RoadsMeetWithoutASeamAndLieBelowTheirLine) {
  // The first road is moved left by its own length, so it ends at x = 0, where the second begins.
  // The length is no whole number of pixels, which makes a seam likelier.
  _app.Spawn(R"(
children:
  Road$(n):
    each: [-7.303, 0]
    position: [$it, 0]
    Polyline: {points: [[0, 0], [1, 0], [3, 1], [6, 0], [7.303, 0]], smooth: true}
    RoadRenderer: {surface: worlds/forest/road-surface, fill: worlds/forest/road-fill}
)");
  const Bitmap screen = TestApp::Screenshot();
  EXPECT_EQ(screen.At(100, 85), kWhite);
  // Column 99 belongs to the first road and column 100 to the second. The rows run from just under
  // the line, at row 100, down to the foot of the screen.
  for (const int y : {101, 115, 195}) {
    EXPECT_NE(screen.At(99, y), kWhite);
    EXPECT_THAT(screen.At(100, y), IsNear(screen.At(99, y)));
  }
}

TEST_F(Drawing, ARoadIsDrawnInAsFewPiecesAsItBendsAndLooksTheSame) {
  const auto road = [&](std::string_view points) {
    return _app.Spawn(
        fmt::format("{{position: [-1, -0.5], Polyline: {{points: {}}}, RoadRenderer: {{surface: "
                    "worlds/forest/road-surface, fill: worlds/forest/road-fill}}}}",
                    points));
  };
  // The extra points lie on the same straight lines: from (1, 0) to (3, 1) the road climbs 0.25
  // for each half unit.
  const Ref<GameObject> everyStep =
      road("[[0, 0], [0.5, 0], [1, 0], [1.5, 0.25], [2, 0.5], [2.5, 0.75], [3, 1]]");
  const Ref<GameObject> bendsOnly = road("[[0, 0], [1, 0], [3, 1]]");
  const auto triangles = [] {
    DrawList list;
    Stage::Compose(list);
    return list.Indices().size() / 3;
  };
  const Bitmap stepped = Shot(everyStep, bendsOnly);
  const std::size_t steppedTriangles = triangles();
  const Bitmap bent = Shot(bendsOnly, everyStep);
  // Points that do not bend the road must cost no triangles, so both come to the same count.
  EXPECT_EQ(steppedTriangles, triangles());
  EXPECT_LE(MostApart(stepped, bent), 1);
}

TEST_F(Drawing, ALandscapeStretchesBackThePlainRowsThatItsPageLeavesOut) {
  // Baked at half a texel per drawn pixel and shown at 200 of its 660 drawn pixels.
  constexpr float kShownPerTexel = 2 * 200.0F / 660;
  constexpr Pixel kFoot{176, 111, 159, 255};
  _app.Spawn(
      "{position: [0, -1], SpriteRenderer: {sprite: worlds/halloween/layer-far, size: [2, 2]}}");
  const Bitmap page = Sprite::Load("worlds/halloween/layer-far")->GetTexture()->Pixels();
  // The full height would be 660 / 2 = 330 texels, so a shorter page shows that rows were left
  // out.
  ASSERT_LT(page.Height(), 330);
  // Walks down the middle column to the first fully opaque texel, where the landscape begins
  // there.
  int crest = 0;
  while (page.At(page.Width() / 2, crest).a < UINT8_MAX) {
    ++crest;
  }
  // A crest at texel 100, for example, would be shown at 100 * 0.606, about row 60. The checks
  // keep five pixels away from it on either side, clear of the soft edge.
  const auto shownCrest = static_cast<int>(static_cast<float>(crest) * kShownPerTexel);
  const Bitmap screen = TestApp::Screenshot();
  EXPECT_THAT(screen.At(100, shownCrest - 5), IsNear(kWhite));
  EXPECT_THAT(screen.At(100, shownCrest + 5), IsNear(kFoot));
  // The last row of the screen has to be filled from side to side, although the page itself ends
  // higher up.
  for (const int x : {0, 100, 199}) {
    EXPECT_THAT(screen.At(x, 199), IsNear(kFoot));
  }
}

TEST_F(Drawing, AMissingPartIsNamed) {
  // The name after the `#` picks a part of the sheet. One the sheet lacks must fail while loading,
  // with that name in the message, and not leave an empty picture.
  EXPECT_THAT([&] { _app.Spawn("SpriteRenderer: run/pickups/pickups#anvil"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("no part \"anvil\"")));
}

}  // namespace
