/*
 * Boots the game, opens the real main menu and plays it as a child would, by taps and the back
 * key. Galary and Atlas are empty scenes, so leaving the menu shows up as a change of the active
 * scene's name. The layout tests relaunch the app for each screen shape and compare areas in world
 * units, while the title tests check fading, tilt and the curve of the text. Saved progress has to
 * be written before Open, because the menu is built from it.
 */
#include "engine/audio/Playback.h"
#include "engine/content/Scenes.h"
#include "engine/localization/Localization.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Text.h"
#include "foundations/back/QuitGamePopup.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/Variables.h"
#include "support/BootGame.h"

namespace {

/// As the shelf's button is on a phone.
constexpr float kShelfButtonScale = 0.82F;

/// Seen from the middle of a card's picture, a title that goes further round the rim than this runs
/// down over the picture's own corners.
constexpr float kTitleReach = 50;
/// The centre of a title's curve, in the title's own space.
constexpr Vec2 kTitleCurveCentre(0, -380);

class MainMenu : public testing::Test {
 protected:
  MainMenu() {
    BootGame(app);
    UseEmptyScenes({"Galary", "Atlas"});
  }

  void Open() {
    app.LoadScene("MainMenu");
    app.Advance(1);
  }

  /// Cards are called by their place in the order of the worlds, from 1.
  static Ref<GameObject> Card(int number) { return World::FindObject(std::to_string(number)); }
  static Rect AreaOf(const std::string& name) {
    return RectTransform::Of(*World::FindObject(name)).WorldRect();
  }

  TestApp app;
};

TEST_F(MainMenu, ATapFetchesAWorldAndTheNextOpensItsDoor) {
  Open();
  // Card 6 is not the current one, so this tap only brings it to the middle. The current pack
  // stays Forest until the next tap.
  app.Tap(Card(6));
  app.Advance(1.1F);
  EXPECT_EQ(*Variables::CurrentPack, PackType::Forest);
  EXPECT_FALSE(Card(1)->FindInChildren<Text>()->IsEnabled());
  EXPECT_EQ(Card(6)->FindInChildren<Text>()->GetText(), "Space");
  EXPECT_NEAR(Card(6)->FindInChildren<Text>()->Alpha(), 1, 0.01);

  app.Tap(Card(6));
  // A second tap while the door is opening must change nothing: the door's sound is counted once
  // below.
  app.Tap(Card(6));
  EXPECT_EQ(*Variables::CurrentPack, PackType::Space);
  EXPECT_EQ(Card(6)->FindInChildren<Skeleton>()->Current(1)->Name(), "open-door");
  app.Advance(2);
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/door"), 1);
  EXPECT_EQ(Scenes::ActiveName(), "Galary");
}

TEST_F(MainMenu, ReopensOnTheCurrentWorldReadyForOneTap) {
  Variables::CurrentPack = PackType::Christmas;
  Open();
  EXPECT_NEAR(Card(5)->Position().x, 0, 0.01);
  app.Tap(Card(5));
  app.Advance(2);
  EXPECT_EQ(Scenes::ActiveName(), "Galary");
}

TEST_F(MainMenu, OffersTheAlbumFromItsFirstPieceOn) {
  Open();
  EXPECT_FALSE(World::FindObject("Album"));
  // With no piece saved the menu has no Album object at all, so the scene is loaded again after
  // the first piece is stored.
  SaveProfil::SaveCardStage(1);
  Open();
  app.Tap("Album");
  app.Advance(1);
  EXPECT_EQ(Scenes::ActiveName(), "Atlas");
}

TEST_F(MainMenu, TheBackKeyOpensAndClosesTheQuitPanel) {
  Open();
  for (const bool shown : {true, false, true}) {
    app.PressBack();
    app.Advance(0.7F);
    EXPECT_EQ(QuitGamePopup::Instance->IsPopupShowed(), shown);
    // Touch is the opposite of the panel: cards can be tapped only while it is closed. The third
    // press shows that it opens again after being closed.
    EXPECT_NE(TestApp::CanTouch(*Card(1)), shown);
  }
}

TEST_F(MainMenu, KeepsItsButtonsClearOfTheCardsAndOfACutOut) {
  SaveProfil::SaveCardStage(1);
  for (const ScreenShape& shape : {ScreenShape{.size = {1024, 768}, .cutOut = {}},
                                   ScreenShape{.size = {2520, 1080}, .cutOut = {130, 0, 0, 0}}}) {
    // Each shape gets a fresh launch, with the shape set before the boot so that the menu is laid
    // out for it from the start. The saved card stage outlives the relaunch, and the Album button
    // needs it.
    app.Relaunch();
    Screen::SetShape(shape);
    BootGame(app);
    Open();
    // Half the screen's width less the cut-out, turned from pixels into world units at 10.8 units
    // to the screen's height. For 2520 by 1080 with a cut-out of 130 that is (1260 - 130) * 10.8 /
    // 1080 = 11.3; for 1024 by 768 it is 7.2.
    const float safeReach = (Screen::Size().x / 2 - shape.cutOut.x) * 10.8F / Screen::Size().y;
    for (const char* name : {"Album", "Parents"}) {
      const Rect button = AreaOf(name);
      // Takes whichever edge lies further from the middle, so the same check serves a button on
      // the left or on the right.
      EXPECT_LT(std::max(-button.min.x, button.max.x), safeReach);
      EXPECT_GT(button.min.y, AreaOf("1").max.y);
    }
    EXPECT_GT(AreaOf("2").min.x, AreaOf("1").max.x);
    // The second card must begin more than 2 units inside the safe edge, so that enough of it
    // shows beside the first.
    EXPECT_LT(AreaOf("2").min.x, safeReach - 2);
  }
}

TEST_F(MainMenu, TheCardsPassClearOfTheCornerButtonsAndOverKelvora) {
  SaveProfil::SaveCardStage(1);
  // From a 4:3 screen through 16:9 to 21:9, since the room between the cards and the corners
  // changes with the width.
  for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(1680, 720)}) {
    SCOPED_TRACE(size.x);
    app.Relaunch();
    Screen::SetShape({.size = size});
    BootGame(app);
    Open();
    // The shelf's button where it rests once it has slid in.
    GameObject& shelf = *World::FindObject("MoreApps");
    shelf.SetLocalScale(kShelfButtonScale);
    RectTransform::Of(shelf).SetAnchoredPosition({});
    app.Step();
    const Rect kelvora = World::FindObject("Kelvora")->Find<SkeletonAnimation>()->Bounds();
    for (int number = 1; number <= 6; ++number) {
      SCOPED_TRACE(number);
      const Ref<GameObject> card = Card(number);
      const Rect picture = RectTransform::Of(*card->FindChild("Picture")).WorldRect();
      // The picture is treated as a circle, so half its width is its reach in every direction.
      const float radius = picture.Width() / 2;
      for (const char* round : {"Album", "Parents"}) {
        const Rect button = AreaOf(round);
        // Two circles are clear of each other when their centres are further apart than both radii
        // together.
        EXPECT_GT(glm::distance(button.Centre(), picture.Centre()), radius + button.Width() / 2)
            << round;
      }
      for (const char* square : {"Icon", "Badge"}) {
        const Rect button = AreaOf(square);
        // Clamping the circle's centre to the rectangle gives the rectangle's nearest point. If
        // the centre lay inside the button, the distance would be 0 and the check would fail.
        const Vec2 nearest = glm::clamp(picture.Centre(), button.min, button.max);
        EXPECT_GT(glm::distance(nearest, picture.Centre()), radius) << square;
      }
      EXPECT_GT(RectTransform::Of(*card->FindChild("Play/Arrow")).WorldRect().min.y, kelvora.max.y);
      EXPECT_GT(picture.min.y, kelvora.max.y);
    }
  }
}

TEST_F(MainMenu, ATitleFadesAndTiltsWithItsDistanceAndTellsOfEachCrossing) {
  const Ref<GameObject> card = app.Spawn(R"(
    MovingWorld: {_text: Title, _spriteRenderer: Title,
      OnCenter: ["Mark:SetActive": true], OnInTheSide: ["Mark:SetActive": false]}
    position: [3, 0]
    children: {Title: {Text: {}}, Mark: {active: false}})");
  app.Step();
  EXPECT_FLOAT_EQ(card->FindInChildren<Text>()->Alpha(), 0.5F);
  EXPECT_NEAR(card->FindChild("Title")->Angle(), -45, 0.01);
  // Mark starts inactive, so the card's first step at x = 3 must already have called OnCenter.
  // Moving it to -6.1 then has to call OnInTheSide.
  EXPECT_TRUE(card->FindChild("Mark")->IsActive());

  card->SetPosition(Vec2(-6.1F, 0));
  app.Step();
  EXPECT_FALSE(card->FindChild("Mark")->IsActive());
}

TEST_F(MainMenu, EveryTitleStaysAboveItsCardInEveryLanguage) {
  Open();
  for (const std::string& code : Localization::LanguageCodes()) {
    Localization::SetCurrentLanguageCode(code);
    for (int number = 1; number <= 6; ++number) {
      const Ref<Text> title = Card(number)->FindInChildren<Text>();
      // The mesh is brought up to date here because the language has just changed, and each
      // character's quad is then checked by itself.
      for (const CharacterQuad& quad : title->UpdateMesh().quads) {
        // The mean of two opposite corners is the quad's centre; taking away the curve's centre
        // gives the spoke on which the character stands.
        const Vec2 spoke = (quad.vertices[0] + quad.vertices[2]) / 2.0F - kTitleCurveCentre;
        // With x given first, atan2 measures the angle from straight up. A character centred at
        // (0, 0) has the spoke (0, 380) and the angle 0; one at (380, 0) has (380, 380) and 45
        // degrees, still within the reach of 50.
        EXPECT_LT(std::abs(std::atan2(spoke.x, spoke.y)) * kDegreesPerRadian, kTitleReach)
            << code << ": " << title->GetText();
      }
    }
  }
}

}  // namespace
