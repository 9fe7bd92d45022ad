/*
 * Feeds every target its old findings, then a good seed, then damaged seeds. A refusal is fine,
 * but an exception or a failed expectation is not.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/fuzz/FuzzTargets.h"
#include "app/fuzz/Mutator.h"
#include "engine/storage/Files.h"

/// Keeps the names of the tests readable.
void PrintTo(const FuzzTarget& target, std::ostream* stream) {
  *stream << target.name;
}

namespace {

using engine::Files;

int Setting(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  // A variable that is set but holds no number makes stoi throw.
  return text != nullptr ? std::stoi(text) : fallback;
}

using Reader = testing::TestWithParam<FuzzTarget>;

TEST_P(Reader, SurvivesDamagedInput) {
  const FuzzTarget& target = GetParam();
  for (const Files::Path& finding : Files::List(target.Findings())) {
    ASSERT_NO_THROW(target.feed(Files::Read(finding))) << finding;
  }

  const std::vector<std::string> seeds = target.seeds();
  ASSERT_FALSE(seeds.empty());
  // If even good input were refused, the damaged inputs would prove little.
  ASSERT_TRUE(target.feed(seeds.front()));
  // The same seed number gives the same inputs again, so a failure can be repeated.
  Dice dice(Setting("TREKKO_FUZZ_SEED", 1));
  // Written first, so that it is there after a crash too.
  const std::string suspect =
      testing::TempDir() + "trekko-fuzz-" + target.name + "-" + std::to_string(getpid());
  std::ofstream copy(suspect, std::ios::binary);
  for (int left = target.inputs * Setting("TREKKO_FUZZ_ROUNDS", 1); left > 0; --left) {
    const std::string input = Mutator(dice).Mutate(dice.OneOf(seeds));
    copy.seekp(0) << input << std::flush;
    // After an input of 50 bytes, one of 20 would leave 30 old bytes behind it.
    std::filesystem::resize_file(suspect, input.size());
    EXPECT_NO_THROW(target.feed(input));
    // Stopping at once keeps the failing input in the file, which is deleted only after a clean
    // run.
    ASSERT_FALSE(HasFailure()) << "The input is in " << suspect;
  }
  Files::Delete(suspect);
}

std::string NameOf(const testing::TestParamInfo<FuzzTarget>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(FuzzFormats, Reader, testing::ValuesIn(FormatTargets()), NameOf);
INSTANTIATE_TEST_SUITE_P(FuzzGame, Reader, testing::ValuesIn(GameTargets()), NameOf);

}  // namespace
