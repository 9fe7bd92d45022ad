/*
 * Checks that preferences survive relaunches, pauses, damaged files, failing disks and killed
 * processes. Most tests change values through Preferences, move the app's time on, and then either
 * relaunch and read the values back or look at the disk with OnDisk. The last one skips
 * Preferences and lets a forked process store through PreferenceFile directly.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/Preferences.h"
#include "support/TestApp.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Loads through a PreferenceFile of its own, so it sees what has reached the disk and not what
// Preferences holds in memory.
PreferenceValues OnDisk() {
  return PreferenceFile(AppFolders::PreferenceFiles()).Load();
}

TEST(Preferences, KeepEachTypeAcrossLaunches) {
  TestApp app;
  Preferences::SetInt("coins", -7);
  Preferences::SetFloat("volume", 0.1F);
  Preferences::SetFloat("far", kInfinity);
  Preferences::SetString("name \"1\"", "Трекко\n");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  app.Relaunch();

  EXPECT_EQ(Preferences::GetInt("coins"), -7);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1F);
  EXPECT_EQ(Preferences::GetFloat("far"), kInfinity);
  EXPECT_EQ(Preferences::GetString("name \"1\""), "Трекко\n");
  // A key that holds another type reads as the default, here an integer asked for as a string.
  EXPECT_EQ(Preferences::GetString("coins", "another type"), "another type");
  EXPECT_FALSE(Preferences::HasKey("gone"));

  Preferences::DeleteAll();
  app.Relaunch();
  EXPECT_FALSE(Preferences::HasKey("coins"));
}

TEST(Preferences, ReachTheDiskWithinASecondOfConstantChangeAndOnPause) {
  TestApp app;
  // A value changes in each frame, so a save that waited for a quiet moment would never come.
  for (int frame = 0; frame < 60; ++frame) {
    Preferences::SetInt("frame", frame);
    app.Step();
  }
  EXPECT_TRUE(OnDisk().contains("frame"));

  Preferences::SetInt("before", 1);
  App::Current().SetPaused(true);
  EXPECT_TRUE(OnDisk().contains("before"));
  // While paused, a change has to reach the disk at once, because no step follows that could save
  // it.
  Preferences::SetInt("during", 1);
  EXPECT_TRUE(OnDisk().contains("during"));
}

TEST(Preferences, TheLastChangeWinsWhenWritesRunInTheBackground) {
  // Both apps below must share one folder, so it is named here, and the process id keeps parallel
  // test runs apart.
  const std::string folder = testing::TempDir() + "trekko-preferences-" + std::to_string(getpid());
  AppOptions options;
  options.dataFolder = folder;
  {
    // The block ends the first app before the second loads. The saves still running then must be
    // finished in order, or an older count than 200 would be found.
    App app(options);
    for (int count = 1; count <= 200; ++count) {
      Preferences::SetInt("count", count);
      Preferences::Save();
      app.Step(TestApp::kFrame);
    }
  }
  const App app(options);
  EXPECT_EQ(Preferences::GetInt("count"), 200);
  Files::Delete(folder);
}

TEST(Preferences, AnUnreadableFileIsSetAsideForTheLastGoodCopy) {
  // The damage is an empty file, a text cut short, a wrong outermost type, and valid JSON that
  // holds no values.
  for (const char* damage : {"", "{\"integers\":{\"coins\":1", "[]", "{}"}) {
    TestApp app;
    Preferences::SetInt("coins", 12);
    // This relaunch puts 12 on the disk before the damage is done, so that there is a good copy to
    // return to.
    app.Relaunch();
    const auto file = AppFolders::PreferenceFiles() / "preferences.json";
    Files::Write(file, damage);
    app.Relaunch();

    EXPECT_EQ(Preferences::GetInt("coins"), 12) << damage;
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), damage);
    EXPECT_TRUE(app.Logged("The last good copy is used"));
  }
}

TEST(Preferences, AFailingDiskIsLoggedOnceAndTriedAgain) {
  TestApp app;
  // A plain file in the folder's place makes each store fail until it is deleted below.
  Files::Write(AppFolders::PreferenceFiles(), "a file where the folder should be");
  Preferences::SetInt("coins", 3);
  // Six seconds are enough for a retry further down, so twelve leave room for several failures, of
  // which only one may be logged.
  app.Advance(12);
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("[Preferences] Not saved")));
  EXPECT_EQ(Preferences::GetInt("coins"), 3);

  Files::Delete(AppFolders::PreferenceFiles());
  app.Advance(6);
  EXPECT_TRUE(OnDisk().contains("coins"));
}

TEST(Preferences, AProcessKilledWhileSavingLeavesAWholeFile) {
  TestApp app;
  const PreferenceFile file(AppFolders::PreferenceFiles());
  const PreferenceValues first{{"text", std::string(100000, 'a')}};
  const PreferenceValues second{{"text", std::string(50000, 'b')}};
  // Stored before the first fork, so a whole file exists even if the child is killed before it
  // finishes a write.
  file.Store(first);
  for (int round = 1; round <= 15; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // Only the child sees 0 here. It loops until it is killed and so never runs the rest of the
    // test.
    while (writer == 0) {
      file.Store(second);
      file.Store(first);
    }
    // The wait grows from 1 to 15 milliseconds, so the kills land at different points of a write.
    std::this_thread::sleep_for(round * 1ms);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const PreferenceValues loaded = file.Load();
    // The two texts differ in letter and length, so a cut or mixed file equals neither.
    EXPECT_TRUE(loaded == first || loaded == second);
  }
  // A load that fell back on the good copy could pass the comparison above, so the log is checked
  // too.
  EXPECT_FALSE(app.Logged("set aside"));
}

}  // namespace
