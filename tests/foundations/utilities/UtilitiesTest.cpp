/*
 * Covers file loading and saving, the frame rate label, movement along curves and link buttons,
 * each against a running TestApp. File tests write into the app's persistent folder and read the
 * result back, while the others spawn a scene from text, advance time and look at its objects.
 */
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/text/Text.h"
#include "foundations/utilities/ActionsUtils.h"
#include "foundations/utilities/BigFileTransfer.h"
#include "platform/desktop/DesktopLinks.h"
#include "support/BootGame.h"
#include "support/TestApp.h"

namespace {

using namespace CoreUtils;

TEST(ActionsUtils, NamesAPictureAfterItsFileAndGivesNoneForJunk) {
  const TestApp app;
  const auto file = AppFolders::PersistentData() / "photo.small.png";
  // A missing file and one that is not a picture both give null. The name of a loaded picture
  // stops at the first dot, so "photo.small.png" becomes "photo".
  EXPECT_FALSE(ActionsUtils::LoadPNG(file));
  Files::Write(file, "junk");
  EXPECT_FALSE(ActionsUtils::LoadPNG(file));
  Files::Write(file, EncodePng(Bitmap(7, 3)));
  EXPECT_EQ(ActionsUtils::LoadPNG(file)->Name(), "photo");
}

TEST(BigFileTransfer, AnswersEveryWriteAndKeepsTheLatestBytes) {
  TestApp app;
  const auto file = AppFolders::PersistentData() / "big";
  std::vector<bool> results;
  const auto note = [&results](bool success) { results.push_back(success); };
  // The second write starts before the first has been waited for. Both must report success, and
  // the later bytes must be the ones left in the file.
  BigFileTransfer::WriteAllBytesAsync("old", file, note);
  app.Await(BigFileTransfer::WriteAllBytesAsync("new", file, note));
  // The path goes through `file`, which is a file and not a folder, so this write cannot succeed.
  // Failure reaches the callback as false instead of leaving it uncalled.
  app.Await(BigFileTransfer::WriteAllBytesAsync("lost", file / "below-a-file", note));
  EXPECT_EQ(Files::Read(file), "new");
  EXPECT_THAT(results, testing::ElementsAre(true, true, false));
  EXPECT_TRUE(app.Logged("Data Not Saved"));
}

TEST(FpsStats, SettlesOnTheFrameRate) {
  TestApp app;
  const Ref<GameObject> label = app.Spawn("{Text: {}, FpsStats: {fpsText: .}}");
  // Ten seconds of frames at 1/30 second give the shown rate time to settle at 30.
  for (int frame = 0; frame < 300; ++frame) {
    App::Current().Step(1.0F / 30);
  }
  EXPECT_EQ(label->Find<Text>()->GetText(), "FPS: 30");
  EXPECT_EQ(label->Name(), "FPSCanvasDD");
}

TEST(MovableObject, FollowsEachSegmentRestsAndStartsAgain) {
  TestApp app;
  const Ref<GameObject> root = app.Spawn(R"(
    MovableObject:
      {_bezierPaths: [East, North], _object: Bee, _speed: 0.03125, _pauseBetweenPaths: 1, _zRotation: 90}
    children:
      Bee: {}
      East:
        BezierPath: {Points: [A, B, C, D]}
        children: {A: {}, B: {position: [1, 0]}, C: {position: [2, 0]}, D: {position: [3, 0]}}
      North:
        BezierPath: {Points: [D, E, E, F]}
        children: {D: {position: [3, 0]}, E: {position: [3, 1]}, F: {position: [3, 2]}})");
  const Ref<GameObject> bee = root->FindChild("Bee");

  // The three moments fall in the rest after East, in the rest after North, and on East again.
  // North begins at (3, 0), where East ends, so the bee does not jump between them.
  app.Advance(1.5F);
  EXPECT_EQ(bee->LocalPosition(), Vec3(3, 0, 0));
  // The angle follows the direction of travel: 0 along x and 90 along y.
  EXPECT_NEAR(bee->Angle(), 0, 0.1);
  app.Advance(1.5F);
  EXPECT_EQ(bee->LocalPosition(), Vec3(3, 2, 0));
  EXPECT_NEAR(bee->Angle(), 90, 0.1);
  app.Advance(0.6F);
  EXPECT_THAT(bee->LocalPosition().x, testing::AllOf(testing::Gt(0), testing::Lt(3)));
}

TEST(BigFileTransfer, OnlyTheFirstOutlastsItsScene) {
  TestApp app;
  UseEmptyScenes({"Next"});
  const Ref<GameObject> first = app.Spawn("BigFileTransfer: {}");
  const Ref<GameObject> second = app.Spawn("BigFileTransfer: {}");
  // The static instance names the newest component, yet it is the first one that survives the
  // scene change, under a new name.
  EXPECT_EQ(*BigFileTransfer::instance, second->Find<BigFileTransfer>());
  app.LoadScene("Next");
  EXPECT_EQ(World::FindObject("BigFileTransfer1"), first);
  EXPECT_FALSE(second);
}

TEST(OpenUrl, OpensTheLinkThatItsButtonIsWiredTo) {
  TestApp app;
  app.Spawn(R"({name: Link, Canvas: {}, EventSystem: {}, Image: {}, OpenUrl: {},
    Button: {onClick: [OpenUrl.OnUrlButtonPressed: "https://kelvora.example.com/"]}})");
  app.Tap("Link");
  EXPECT_THAT(App::Get<platform::DesktopLinks>().Opened(),
              testing::ElementsAre("https://kelvora.example.com/"));
}

}  // namespace
