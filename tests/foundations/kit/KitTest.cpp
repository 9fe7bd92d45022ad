/*
 * Builds interface controls from short descriptions, operates them with taps, resizes and screen
 * changes, and reads the result from their images, transforms and counters. Clicks are wired in
 * the description through onClick, so a tap runs the same path as in a scene: button, listed
 * method, visible state.
 */
#include "engine/audio/Playback.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "foundations/kit/AdaptiveLayoutGroup.h"
#include "foundations/kit/Adjuster.h"
#include "foundations/kit/SoundPlayer.h"
#include "foundations/kit/StateButton.h"
#include "support/TestApp.h"

namespace {

using namespace KelvoraUtils::KXToolkitUIElements::UIKit;

// The yaml is the inside of an object, without its outer braces, and becomes the only child of a
// new canvas. The step lets the control start up before the test touches it.
Ref<GameObject> SpawnControl(TestApp& app, const std::string& yaml) {
  const auto canvas =
      app.Spawn("{EventSystem: {}, Canvas: {}, children: {Control: {" + yaml + "}}}");
  app.Step();
  return canvas->Child(0);
}

TEST(StateButton, StartsInItsPressedLookAndSwapsBack) {
  TestApp app;
  const auto button = SpawnControl(app, R"(Image: foundations/kit/buttons#yes,
    StateButton: {_stateImage: foundations/kit/buttons#close, _isPressed: true, onClick: [StateButton.ChangeState]})");
  const auto picture = [&] { return button->Find<Image>()->GetSprite()->Name(); };
  EXPECT_EQ(picture(), "close");
  app.Tap(button);
  // The tap has already led to the normal look. Resetting keeps "yes", so it returns to the
  // unpressed state and not to the pressed one the button started in.
  button->Find<StateButton>()->ResetState();
  EXPECT_EQ(picture(), "yes");
  app.Tap(button);
  EXPECT_EQ(picture(), "close");
}

TEST(Checkbox, FlipsItsButtonAndColoursItsBackground) {
  TestApp app;
  const auto box =
      SpawnControl(app, R"(Image: {}, FlipStateButton: {onClick: [Checkbox.ChangeState]},
    Checkbox: {StateButton: ., _background: ., _pressedColor: "#000"})");
  // The click goes to the Checkbox, which drives both its button and its background. Here the
  // button is a FlipStateButton, which shows its state by a vertical scale of -1 instead of
  // another sprite.
  app.Tap(box);
  EXPECT_EQ(box->LocalScale().y, -1);
  EXPECT_EQ(box->Find<Image>()->GetColor(), Color::Black());
}

TEST(Switcher, EndsAtAnEndHoweverFastItIsTapped) {
  TestApp app;
  const auto toggle =
      SpawnControl(app, R"(Image: {}, StateButton: {onClick: [Switcher.ChangeState]},
    Switcher: {_slider: Knob}, children: {Knob: {Rect: {position: [40, 0]}}})");
  // The taps come faster than the knob slides. Three taps are an odd number, so it must end
  // pressed, with the knob at -40, the mirror of its start at 40.
  for (int tap = 0; tap < 3; ++tap) {
    app.Tap(toggle);
    app.Step(2);
  }
  app.Advance(0.3F);
  EXPECT_TRUE(toggle->Find<StateButton>()->IsPressedState());
  EXPECT_EQ(RectTransform::Of(toggle->Child(0)).AnchoredPosition().x, -40);
}

TEST(SoundPlayer, ClicksOnceAtATimeAndKeepsOneCallback) {
  TestApp app;
  const auto button =
      SpawnControl(app, "Image: {}, Button: {}, SoundPlayer: foundations/kit/sounds");
  // The taps fall at 0, 0.2 and 0.7 seconds. The second comes too soon after the first and is
  // silent, which leaves two sounds.
  for (const float pause : {0.2F, 0.5F, 0.5F}) {
    app.Tap(button);
    app.Advance(pause);
  }
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/click"), 2);

  std::string called;
  button->Find<SoundPlayer>()->PlayClickSound([&] { called += "first"; });
  // A callback is already waiting, so this one is dropped. The first still runs although the
  // button is destroyed before its time comes.
  button->Find<SoundPlayer>()->PlayClickSound([&] { called += "second"; });
  button->Destroy();
  app.Advance(0.5F);
  EXPECT_EQ(called, "first");
}

TEST(TextAdjuster, RealignsWhenAPhoneIsTurned) {
  TestApp app;
  const auto label = SpawnControl(app, R"(Rect: stretch, Text: Hi,
    TextAdjuster: {_uiKitConfig: foundations/kit/config, _textField: ., _baseAlignment: left, _alignment: top})");
  EXPECT_EQ(label->Find<Text>()->Format().alignment, Align::Left);
  // Turning from a wide to a tall screen replaces the base alignment, left, with the other one,
  // top.
  Screen::SetShape({.size = {720, 1280}, .cutOut = {}});
  app.Step();
  EXPECT_EQ(label->Find<Text>()->Format().alignment, Align::Top);
}

class CountingAdjuster : public Adjuster {
 public:
  int layouts = 0;

 protected:
  void UpdateLayout() override { ++layouts; }
};

TEST(Adjuster, LaysOutOnceForEachChangeOfSizeWhileItIsActive) {
  TestApp app;
  const auto panel = app.Spawn("Rect: {}");
  const Ref<CountingAdjuster> adjuster = panel->Add<CountingAdjuster>();
  app.Step();
  // Discards the layouts made while the object was starting, so only the changes below are
  // counted.
  adjuster->layouts = 0;
  RectTransform& rect = RectTransform::Of(*panel);
  for (const float width : {10.0F, 20.0F, 30.0F}) {
    rect.SetWidth(width);
  }
  // Size changes are noted at once but handled in the next step, and they are not merged: three
  // widths give three layouts.
  EXPECT_EQ(adjuster->layouts, 0);
  app.Step();
  EXPECT_EQ(adjuster->layouts, 3);

  panel->SetActive(false);
  // A change made while inactive is not made up for on activation, so the count stays at 3.
  rect.SetWidth(40);
  panel->SetActive(true);
  app.Step(2);
  EXPECT_EQ(adjuster->layouts, 3);
}

TEST(AdaptiveLayoutGroup, TurnsFromAColumnIntoARow) {
  TestApp app;
  const auto group = SpawnControl(app, R"(AdaptiveLayoutGroup: {}, children: {A: {Rect: {}},
    B: {Rect: {size: [100, 5]}, InlineImage: foundations/kit/panels#circle}})");
  const RectTransform& second = RectTransform::Of(group->Child(1));
  const auto offset = [&] {
    return Vec2(group->Child(1).LocalPosition() - group->Child(0).LocalPosition());
  };
  // The described height of 5 gives way to 100, equal to the width.
  EXPECT_NEAR(second.Height(), 100, 1);
  EXPECT_NEAR(offset().y, -100, 1);
  group->Find<AdaptiveLayoutGroup>()->SetIsVertical(false);
  app.Step();
  EXPECT_NEAR(offset().x, 100, 1);
}

}  // namespace
