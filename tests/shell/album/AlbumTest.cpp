/*
 * Opens the album with chosen counters and checks how new pieces fly onto their cards, what the
 * gallery's tiles show and how the arrows and the back button behave. CARD holds how many pieces
 * are earned and CARD_ANIM how many have been shown; the pieces between the two are delivered once
 * the scene opens, eight to a card. The helpers turn what is on screen into short texts, so a test
 * can compare a whole picture at once.
 */
#include <limits>

#include "engine/audio/Playback.h"
#include "engine/content/Assets.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "services/progress/SaveProfil.h"
#include "shell/album/Album.h"
#include "shell/album/AtlasBigCard.h"
#include "shell/album/AtlasStateScene.h"
#include "support/BootGame.h"

namespace {

using testing::ElementsAre;

class AlbumTest : public testing::Test {
 protected:
  AlbumTest() {
    BootGame(app);
    UseEmptyScenes({"Galary"});
  }

  // Writes the raw preferences, so tests can also set up counters that are out of range. Both are
  // set before the scene loads, as it works from them.
  void Open(int earned, int shown) {
    Preferences::SetInt("CARD", earned);
    Preferences::SetInt("CARD_ANIM", shown);
    app.LoadScene("Atlas");
  }

  // Waits long enough for the slide to end, so that BigCards then finds a single card.
  void Turn(const char* arrow) {
    app.Tap(arrow);
    app.Advance(1.1F);
  }

  static GameObject& Part(const std::string& path) {
    return *World::Find<AtlasStateScene>()->Owner().FindChild(path);
  }

  // The right arrow stands for both.
  static bool ArrowsWork() { return Part("BigCards/Right").Find<Button>()->IsInteractable(); }

  static int PiecesIn(const GameObject& card) {
    const auto isPiece = [](const Ref<Image>& image) {
      return image->Owner().Name().starts_with("Piece");
    };
    return static_cast<int>(std::ranges::count_if(card.FindAllInChildren<Image>(), isPiece));
  }

  /// "card-2: 3" for the second card with three pieces.
  static std::vector<std::string> BigCards() {
    // While one card slides out and the next slides in, the list has both.
    std::vector<std::string> cards;
    for (const Ref<AtlasBigCard>& card : World::FindAll<AtlasBigCard>()) {
      const std::string base =
          card->Owner().FindChild("Base")->Find<Image>()->GetSprite()->Address();
      // The name lies between the last slash and the '#': an address that ends in "/card-2#x"
      // gives "card-2".
      const std::size_t from = base.rfind('/') + 1;
      cards.push_back(
          fmt::format("{}: {}", base.substr(from, base.find('#') - from), PiecesIn(card->Owner())));
    }
    return cards;
  }

  /// "locked", or its pieces with "complete" or its percentage.
  static std::string Tile(int card) {
    const GameObject& tile = Part(fmt::format("Gallery/Rows/Tiles/Card{}/Swing", card));
    if (tile.FindChild("Lock")->IsActive()) {
      return "locked";
    }
    // The mark counts only once it is fully opaque.
    const bool complete = tile.FindChild("Paper/Complete")->Find<Image>()->Alpha() == 1;
    return fmt::format("{} {}", PiecesIn(tile),
                       complete ? "complete" : tile.FindInChildren<Text>()->GetText());
  }

  TestApp app;
};

TEST_F(AlbumTest, EveryPieceLoadsByItsAddressAndBelongsToItsCard) {
  // Pieces count from 1, hence the minus one: piece 8 gives card 7 / 8 + 1 = 1 and place 8, while
  // piece 9 gives card 2 and place 1.
  for (int piece = 1; piece <= Album::kPieces; ++piece) {
    const Ref<Sprite> picture = Assets::Load<Sprite>(Album::PieceAddress(piece));
    const Ref<Template> card =
        Assets::Load<Template>(fmt::format("Atlas/Card_{}", ((piece - 1) / 8) + 1));
    const std::string place = fmt::format("Place{0}/Piece{0}", ((piece - 1) % 8) + 1);
    EXPECT_EQ(card->Root().FindChild(place)->Find<Image>()->GetSprite(), picture) << piece;
  }
}

TEST_F(AlbumTest, NewPiecesFlyInOneASecondAndGoOnToTheNextCard) {
  // Pieces 7 to 10 are due: two fill card 1 and two go onto card 2.
  Open(10, 6);
  app.Advance(0.9F);
  EXPECT_THAT(BigCards(), ElementsAre("card-1: 6"));
  EXPECT_EQ(SaveProfil::LoadCardAnim(), 6);
  app.Advance(2.4F);
  EXPECT_THAT(BigCards(), ElementsAre("card-1: 8", "card-2: 0"));
  // Already 9 while card 2 still holds none: a piece is saved as shown before it lies on its card.
  EXPECT_EQ(SaveProfil::LoadCardAnim(), 9);
  EXPECT_FALSE(ArrowsWork());
  app.Advance(3);
  EXPECT_THAT(BigCards(), ElementsAre("card-2: 2"));
  EXPECT_EQ(SaveProfil::LoadCardAnim(), 10);
  EXPECT_EQ(Playback::TimesPlayed("sounds/reward/album-piece"), 4);
  EXPECT_TRUE(ArrowsWork());

  // The very last piece: there is no card 21 to slide to, and the arrows must still come back.
  Open(160, 159);
  app.Advance(5);
  EXPECT_THAT(BigCards(), ElementsAre("card-20: 8"));
  EXPECT_TRUE(ArrowsWork());
}

TEST_F(AlbumTest, ANewPieceFliesToItsOwnPlaceOnTheCard) {
  constexpr float kAlmostLanded = 2.05F;
  Open(2, 1);
  app.Advance(kAlmostLanded);
  const Vec3 place = World::Find<AtlasBigCard>()->PlaceOf(2);
  const Vec3 piece = World::FindObject("FlyingPiece")->Position();
  // The second piece belongs well away from the middle of the screen.
  EXPECT_LT(glm::length(piece - place), glm::length(place) / 50);
}

TEST_F(AlbumTest, TilesShowHowFarEachCardIs) {
  // 23 pieces are two full cards and 7 of 8 on the third; 87.5 per cent is shown as 87. With 24
  // the third is full, which unlocks the fourth at 0.
  Open(23, 23);
  EXPECT_THAT((std::array{Tile(2), Tile(3), Tile(4)}),
              ElementsAre("8 complete", "7 87%", "locked"));
  Open(24, 24);
  EXPECT_THAT((std::array{Tile(3), Tile(4), Tile(5)}), ElementsAre("8 complete", "0 0%", "locked"));

  // A locked tile makes its sound and opens no card.
  app.Tap("Card5/Swing/Lock");
  EXPECT_THAT(BigCards(), ElementsAre());
  EXPECT_EQ(Playback::TimesPlayed("sounds/interface/locked"), 1);
}

TEST_F(AlbumTest, ArrowsGoRoundTheReachableCards) {
  // The cards in reach are pieces / 8 + 1, at most 20: 3 gives 1, so both arrows stay there; 24
  // gives 4, which is still empty; 160 would give 21 and stops at 20.
  for (const auto& [pieces, last, first] : {std::tuple{3, "card-1: 3", "card-1: 3"},
                                            {24, "card-4: 0", "card-1: 8"},
                                            {160, "card-20: 8", "card-1: 8"}}) {
    Open(pieces, pieces);
    app.Tap("Card1/Swing/Paper");
    Turn("Left");
    EXPECT_THAT(BigCards(), ElementsAre(last));
    Turn("Right");
    EXPECT_THAT(BigCards(), ElementsAre(first));
  }
}

TEST_F(AlbumTest, BackDuringASlideLeavesNothingBehindAndThenLeadsOut) {
  Open(8, 7);
  app.Advance(1.5F);
  // Back leaves the big card for the gallery, where the piece that was being delivered already
  // counts.
  app.PressBack();
  app.Step();
  EXPECT_EQ(Tile(1), "8 complete");
  app.Tap("Card1/Swing/Paper");
  app.Advance(4);
  // One card and working arrows show that the slide that was broken off has neither left a card
  // behind nor kept the arrows locked.
  EXPECT_THAT(BigCards(), ElementsAre("card-1: 8"));
  EXPECT_TRUE(ArrowsWork());

  // Two quick taps must lead out just once, and the menu must then be able to open the album
  // again.
  app.Tap("Safe/Back");
  app.Tap("Safe/Back");
  ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
  app.Advance(2);
  app.Tap("Safe/Album");
  EXPECT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "Atlas"; }));
}

TEST_F(AlbumTest, CountersOutOfRangeAreMended) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // Earned is brought into 0 to 160, and shown may not exceed it. With 158 shown, two pieces still
  // have to be delivered within the 4 seconds.
  for (const auto& [earned, shown, mended] : {std::tuple{5, 9, 5},
                                              {kLeast, 3, 0},
                                              {2, kLeast, 2},
                                              {kMost, 158, 160},
                                              {kMost, kMost, 160}}) {
    Open(earned, shown);
    app.Advance(4);
    EXPECT_EQ(SaveProfil::LoadCardStage(), mended);
    EXPECT_EQ(SaveProfil::LoadCardAnim(), mended);
    // Either the gallery is back or a card is open with usable arrows, so the player is not left
    // waiting.
    EXPECT_TRUE(Part("Gallery").IsActive() || ArrowsWork());
  }
}

TEST_F(AlbumTest, LeavingEarlyReturnsEveryLoadAndTheNextVisitGoesOn) {
  app.LoadScene("Galary");
  app.Advance(1);
  const int open = AssetHandle::OpenCount();
  for (const int frames : {0, 1, 2, 3, 70, 150}) {
    Open(12, 6);
    app.Step(frames);
    app.LoadScene("Galary");
    app.Advance(3);
    EXPECT_EQ(AssetHandle::OpenCount(), open) << frames;
  }
  // Open resets the counter on each round, so this 8 comes from the last visit, in which 150
  // frames were enough for pieces 7 and 8.
  EXPECT_EQ(SaveProfil::LoadCardAnim(), 8);

  // Loaded without Open, which would overwrite the saved 8; pieces 9 to 12 follow.
  app.LoadScene("Atlas");
  app.Advance(7);
  EXPECT_THAT(BigCards(), ElementsAre("card-2: 4"));
}

TEST_F(AlbumTest, TheGalleryScrollsToTheCardThatIsBeingFilledAndItsBackdropFollows) {
  // Piece 41 is the first of card 6, so the gallery has to scroll to that card's tile.
  Open(41, 40);
  const float top = Part("Backdrop").LocalPosition().y;
  app.Advance(3);
  app.PressBack();
  app.Step(2);
  EXPECT_NEAR(RectTransform::Of(Part("Gallery/Rows")).AnchoredPosition().y, 900, 1);
  EXPECT_GT(Part("Backdrop").LocalPosition().y, top + 1);
}

TEST_F(AlbumTest, APieceWithoutItsPictureWaitsForTheNextVisitAndBackStillLeadsOut) {
  Open(160, 159);
  // A copy starts afresh, and there is no piece 161.
  Preferences::SetInt("CARD", 161);
  // The copy reads the counters anew and so asks for piece 161; the original is then removed so
  // that it delivers nothing itself.
  Instantiate(Part("Delivery/Details"), {.parent = Part("Delivery")});
  Part("Delivery/Details").DestroyNow();
  app.Advance(4);
  EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("161")));
  // Nothing is marked as shown while a picture is missing, so the delivery can be tried again.
  EXPECT_EQ(SaveProfil::LoadCardAnim(), 159);

  app.Tap("Safe/Back");
  EXPECT_TRUE(app.AdvanceUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
}

}  // namespace
