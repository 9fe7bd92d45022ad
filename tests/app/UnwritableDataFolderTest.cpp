/*
 * Plays a level while saving is impossible, once because files can't grow and once because the
 * data folder can't exist. The game must play on and log the reason, and in the first case save
 * after all when writing works again.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "app/Tour.h"
#include "engine/storage/Files.h"
#include "monkey/GrownUp.h"
#include "services/progress/SavedData.h"
#include "support/TestApp.h"

namespace {

/// While it lives, files can be made but take no bytes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_limit);
    // Only the soft limit drops. Lowering the hard one too would keep an ordinary process from
    // raising it again.
    const rlimit nothing{.rlim_cur = 0, .rlim_max = _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _limit{};
  // Runs before the constructor's body, so the signal is ignored by the time the limit falls.
  // Otherwise the first write would end the process instead of failing with "File too large".
  sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

void PlayALevel(TestApp& app) {
  TakeTour(app);
  Hands hands([&] { app.Step(); });
  Dice dice(1);
  GrownUp(hands, dice).FinishLevel();
}

TEST(UnwritableDataFolder, OnAFullDiskTheGamePlaysOnAndSavesWhenThereIsRoomAgain) {
  TestApp app;
  app.Services();
  {
    const FullDisk full;
    PlayALevel(app);
  }
  EXPECT_TRUE(app.Logged("[Preferences] Not saved: Cannot write"));
  EXPECT_TRUE(app.Logged("File too large"));

  for (const std::string& error : app.TakeErrors()) {
    ADD_FAILURE() << error;
  }
  app.Relaunch();
  // Asked after the relaunch, so the count must have come from the disk.
  EXPECT_EQ(SavedData::GetTotalLevelsCount(), 1);
  app.TakeErrors();
}

// A file in the folder's place stops even the superuser, as missing rights would not.
TEST(UnwritableDataFolder, WhereNothingCanBeCreatedTheGamePlaysOnAndSaysWhy) {
  TestApp app;
  app.Services();
  Files::Delete(app.DataFolder());
  Files::Write(app.DataFolder(), "");

  PlayALevel(app);
  EXPECT_TRUE(app.Logged("[Preferences] Not saved: Cannot create"));
  // Asked before the relaunch, as here the count lives in memory alone.
  EXPECT_EQ(SavedData::GetTotalLevelsCount(), 1);
  app.Relaunch();
  app.TakeErrors();
}

}  // namespace
