/*
 * Plays scenes one after another against a small table of tracks and checks which music is heard.
 * Each row of the table pairs scene names and worlds with one sound; HeardIn loads a scene, lets
 * 0.2 seconds pass and returns what is then playing. No music starts until MarkReady has been
 * called, so the tests call it first unless the waiting itself is what they check.
 */
#include "engine/audio/Playback.h"
#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/AssetHandle.h"
#include "services/progress/Variables.h"
#include "services/sounds/SoundReadyService.h"
#include "support/BootGame.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MusicTrackServiceTest : public testing::Test {
 protected:
  MusicTrackServiceTest() {
    UseEmptyScenes({"MainMenu", "Galary", "Garage", "Gameplay", "Atlas", "Debug"});
    app.Spawn(R"(
MusicTrackService:
  _musicTracksMap:
    _trackReferences:
      - {States: [MainMenu, Galary, Gameplay], Worlds: [Any], SoundReference: sounds/music/menu}
      - {States: [Gameplay, Garage], Worlds: [Ocean], SoundReference: sounds/music/ocean}
      - {States: [Atlas], Worlds: [Any], SoundReference: sounds/music/missing}
)");
  }

  std::vector<std::string> HeardIn(const std::string& scene) {
    app.LoadScene(scene);
    app.Advance(0.2F);
    return Playback::Playing();
  }

  TestApp app;
};

TEST_F(MusicTrackServiceTest, ATuneThatScenesShareGoesOnUnlessItWasStopped) {
  SoundReadyService::MarkReady();
  HeardIn("MainMenu");
  EXPECT_THAT(HeardIn("Galary"), ElementsAre("sounds/music/menu"));
  EXPECT_EQ(Playback::TimesPlayed("sounds/music/menu"), 1);

  // After a stop the shared tune has to start afresh, and the handle of the stopped one must be
  // returned, or two would be open below.
  SoundEventPlayer::StopEverything(Ending::AtOnce);
  EXPECT_THAT(HeardIn("MainMenu"), ElementsAre("sounds/music/menu"));
  EXPECT_EQ(AssetHandle::OpenCount(), 1);
}

TEST_F(MusicTrackServiceTest, AWorldsOwnTuneComesFirstAndNoOtherWorldHearsIt) {
  SoundReadyService::MarkReady();
  Variables::CurrentPack = PackType::Ocean;
  // Two rows match Gameplay here, the menu's for any world and the ocean's; the named world wins
  // although its row comes later.
  EXPECT_THAT(HeardIn("Gameplay"), ElementsAre("sounds/music/ocean"));

  Variables::CurrentPack = PackType::Space;
  EXPECT_THAT(HeardIn("Garage"), IsEmpty());
  EXPECT_EQ(AssetHandle::OpenCount(), 0);
}

TEST_F(MusicTrackServiceTest, ACancelledAttemptLeavesTheNextOneItsTrack) {
  Variables::CurrentPack = PackType::Ocean;
  // Not ready yet, so the attempt for MainMenu is still waiting when Garage replaces it; only the
  // ocean tune may start afterwards.
  EXPECT_THAT(HeardIn("MainMenu"), IsEmpty());
  EXPECT_THAT(HeardIn("Garage"), IsEmpty());
  SoundReadyService::MarkReady();
  app.Advance(0.2F);

  HeardIn("Gameplay");
  EXPECT_THAT(Playback::Played(), ElementsAre("sounds/music/ocean"));
}

TEST_F(MusicTrackServiceTest, AnUnknownSceneOrAMissingTuneIsReportedAndSilent) {
  SoundReadyService::MarkReady();
  HeardIn("MainMenu");
  // No row lists Debug, while Atlas has a row whose sound does not exist; the two cases give
  // different errors.
  EXPECT_THAT(HeardIn("Debug"), IsEmpty());
  EXPECT_THAT(HeardIn("Atlas"), IsEmpty());
  EXPECT_THAT(app.TakeErrors(),
              ElementsAre(HasSubstr("Scene name 'Debug' does not match"),
                          HasSubstr("Failed to load or play music track 'sounds/music/missing'")));
  EXPECT_THAT(HeardIn("MainMenu"), ElementsAre("sounds/music/menu"));
}

}  // namespace
