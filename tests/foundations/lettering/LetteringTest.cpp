/*
 * Compares finished text meshes and sizes to check two things: letters bent onto a circle, and
 * labels that adapt to the language. The curve test lays out the same text flat and bent and
 * derives each bent position from the flat one.
 */
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "support/TestApp.h"

namespace {

TEST(TextCurve, PutsEveryLetterOnTheCircleWhoseRadiusSuitsTheScreen) {
  // At 1280 wide the curve's own radius of 500 holds; at 960 the target radius of 300 from
  // TextCurveByAspect takes over.
  for (const auto& [width, radius] : {std::pair(1280, 500.0F), std::pair(960, 300.0F)}) {
    TestApp app({.screen = {.size = {width, 720}, .cutOut = {}},
                 .dataFolder = {},
                 .contentFolders = {},
                 .startTime = {}});
    const std::string label = "Rect: {size: [900, 200]}, Text: {text: Hello all, fontSize: 120}";
    const TextLayout flat = app.Spawn("{" + label + "}")->Find<Text>()->UpdateMesh();
    const TextLayout bent =
        app.Spawn("{" + label + R"(, TextCurveByAspect: {_curve: ., _targetRadius: 300},
      TextCurve: {_radius: 500, _needColorUpdate: true, _gradientText: ["#000", "#fff"]}})")
            ->Find<Text>()
            ->UpdateMesh();

    const auto middle = [](const CharacterQuad& quad) {
      return (quad.vertices[0] + quad.vertices[2]) / 2.0F;
    };
    for (std::size_t index = 0; index < flat.quads.size(); ++index) {
      const Vec2 before = middle(flat.quads[index]);
      // The circle's centre lies at (0, 20 - radius), so at (0, -480) for radius 500. A letter
      // whose flat middle is at height 10 must then be 510 away from it.
      const Vec2 spoke = middle(bent.quads[index]) - Vec2(0, 20 - radius);
      EXPECT_NEAR(glm::length(spoke), radius + before.y, 0.01);
      // The swapped arguments measure the angle from straight up, positive to the right. Angle
      // times the radius at the baseline is arc length, which must equal the flat x, so spacing
      // along the baseline is kept.
      EXPECT_NEAR(std::atan2(spoke.x, spoke.y) * (radius + flat.lines[0].baseline), before.x, 0.01);
    }
    EXPECT_EQ(bent.quads.front().colors[CharacterQuad::kTopLeft], Color::Black());
    EXPECT_NEAR(bent.quads.back().colors[CharacterQuad::kTopRight].r, 1, 1e-5);
  }
}

TEST(Lettering, FollowsTheLanguage) {
  TestApp app;
  const auto label =
      app.Spawn(R"({Rect: {}, RectSizeChanger: {_target: Words, _offsetX: 40, _minSizeX: 240},
    children: {Words: {Text: {}, SizeFitter: {width: true}, Localize: quit-title,
      TextMaterialSwitcher: {_textField: ., _defaultMaterial: foundations/fonts/title,
        _fallbacks: [{_languageCode: ko, _material: foundations/fonts/caption}]}}}})");
  GameObject& words = label->Child(0);
  app.Step(3);
  const float english = RectTransform::Of(*label).Width();
  // The frame follows the words plus the offset of 40.
  EXPECT_EQ(english, RectTransform::Of(words).Width() + 40);
  EXPECT_GT(words.Find<Text>()->GetTextMaterial()->outlineWidth, 0);

  Localization::SetCurrentLanguageCode("ko");
  app.Step(3);
  EXPECT_NE(RectTransform::Of(*label).Width(), english);
  // The material is checked only after the words have been turned off and on again, so this does
  // not show that it changes together with the language.
  words.SetActive(false);
  words.SetActive(true);
  EXPECT_EQ(words.Find<Text>()->GetTextMaterial()->Name(), "caption");
}

}  // namespace
