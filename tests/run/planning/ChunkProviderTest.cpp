/*
 * Checks the order in which ChunkProvider hands out chunks, against small worlds written as YAML
 * in the tests. Planner defines such a world, loads it and returns an initialised provider; Next
 * then draws chunks and joins their one-letter addresses into a string, so that a plan can be
 * compared as text. The remaining tests cover the weighted pick on its own, the spacing of mission
 * items and the errors for unusable content.
 */
#include <gmock/gmock.h>

#include "engine/content/ContentFiles.h"
#include "run/planning/ChunkProvider.h"
#include "run/planning/SelectByWeight.h"
#include "support/TestApp.h"

namespace {

using Kelvora::Trekko::LevelGeneration::ChunkProvider;
using Kelvora::Trekko::LevelGeneration::SelectByWeight;
using Kelvora::Trekko::LevelGeneration::SpawnSettings;

constexpr std::string_view kRoadGroup = "{_contentType: Road}";
constexpr std::string_view kAlwaysFlat =
    "{_type: Flat, _baseWeight: 1, _nextLandscapes: [{_nextType: Flat, _weight: 1}]}";

class ChunkProviderTest : public testing::Test {
 protected:
  ChunkProvider PlannerOf(const std::string& world, const Ref<GameplayConfig>& config) {
    const auto content = app.Spawn("ContentProvider: {_configs: [" + world + "]}");
    return Initialized(
        {config, Assets::Load<WorldConfig>(world)->Biome, content->Find<IContentProvider>()});
  }

  ChunkProvider Planner(std::string_view chunks, std::string_view groups = kRoadGroup,
                        std::string_view landscapes = kAlwaysFlat) {
    // Each call gets a new address, test/world-1, then test/world-2, so that one test can hold
    // several planners with different content.
    const std::string address = fmt::format("test/world-{}", ++_worlds);
    ContentFiles::Define(address, fmt::format(R"(
type: WorldConfig
Biome: {{_startChunk: {{_asset: start}}, _chunks: [{}]}}
ChunkGroups: {{_groups: [{}]}}
LandscapeWeights: {{_settings: [{}]}})",
                                              chunks, groups, landscapes));
    return PlannerOf(address, Make<GameplayConfig>());
  }

  /// The names of the next chunks after the start chunks, run together.
  static std::string Next(ChunkProvider& planner, int count) {
    std::string names;
    // Counts letters, so it equals the number of chunks only while addresses are one letter long.
    // Start chunks add nothing, and the loop simply draws on past them.
    while (std::ssize(names) < count) {
      const std::string name = planner.GetNextSettings().Chunk.Asset.address;
      names += name == "start" ? "" : name;
    }
    return names;
  }

  TestApp app;

 private:
  // The planner must be initialised before a test draws from it; doing so here means no caller can
  // forget.
  static ChunkProvider Initialized(ChunkProvider planner) {
    planner.Initialize();
    return planner;
  }

  int _worlds = 0;
};

TEST_F(ChunkProviderTest, TheWeightedPickFavoursTheFirstByOneChance) {
  const auto itself = [](int weight) { return weight; };
  std::map<int, int> wins;
  for (int draw = 0; draw < 6000; ++draw) {
    ++wins[SelectByWeight<int>({1, 3, 2}, itself)];
  }
  // The weights add up to 6, yet the shares are 2, 3 and 1 sixths: the first gains a chance and
  // the last loses one. A draw from 0 to 5 gives just this when it wins at the first running sum
  // (1, 4, 6) that it does not exceed. The standard deviation is at most 39, so 150 is nearly four
  // of them.
  EXPECT_NEAR(wins[1], 2000, 150);
  EXPECT_NEAR(wins[3], 3000, 150);
  EXPECT_NEAR(wins[2], 1000, 150);
  EXPECT_THROW(SelectByWeight<int>({0, 0}, itself), std::runtime_error);
}

TEST_F(ChunkProviderTest, PlansCoinsAndMissionItemsAfterAnEmptyOpening) {
  ChunkProvider planner = Planner("{_asset: a, _canSpawnItems: true}");
  planner.PlanUntilMissionItem();
  EXPECT_EQ(planner.GetQueuedChunksUntilNextMissionItem(), 10);
  std::string plan;
  while (plan.size() < 13) {
    const SpawnSettings next = planner.GetNextSettings();
    // In the plan `M` is a chunk with the mission item and `c` one with coins; others show their
    // first letter, `s` for start. Ten chunks come before the first `M`, as the queue count says.
    // After each `M` the next one has to be planned.
    if (next.SpawnMissionItem) {
      plan += 'M';
      planner.ResetAndPlanNextMissionItem();
    } else {
      plan += next.SpawnItems ? 'c' : next.Chunk.Asset.address.front();
    }
  }
  EXPECT_EQ(plan, "sssssaaaacMaM");

  planner.StopBatching();
  // Once batching has stopped, a reset plans no further item, so asking for the distance to it is
  // an error.
  planner.ResetAndPlanNextMissionItem();
  EXPECT_THROW(planner.GetQueuedChunksUntilNextMissionItem(), std::logic_error);
}

TEST_F(ChunkProviderTest, ShowsEveryChunkOfAGroupBeforeAnyComesAgain) {
  ChunkProvider planner = Planner("{_asset: a}, {_asset: b}, {_asset: c}");
  const std::string names = Next(planner, 60);
  for (std::size_t round = 0; round < names.size(); round += 3) {
    EXPECT_THAT(names.substr(round, 3), testing::UnorderedElementsAre('a', 'b', 'c'));
  }
  // Rounds must not meet in a repeat either, as `abc` and `cab` would.
  EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
}

TEST_F(ChunkProviderTest, KeepsClashingLabelsApartUnlessNothingElseIsLeft) {
  const std::string_view repeating = "{_contentType: Road, _repeat: true}";
  ChunkProvider planner =
      Planner("{_asset: a, _label: 1}, {_asset: a, _label: 3}, {_asset: b}", repeating);
  // Both labelled chunks use the letter `a`, so `aa` would reveal a clash between them as well as
  // a chunk following itself. The unlabelled `b` may repeat.
  EXPECT_THAT(Next(planner, 100),
              testing::AllOf(testing::Not(testing::HasSubstr("aa")), testing::HasSubstr("bb")));
  ChunkProvider cornered = Planner("{_asset: a, _label: 1}", repeating);
  // The only chunk clashes with itself, and is repeated rather than leaving the plan without a
  // chunk.
  EXPECT_EQ(Next(cornered, 3), "aaa");
}

TEST_F(ChunkProviderTest, ForcesRoadAroundAChunkByItsOwnMasksOrItsGroups) {
  const std::string_view groups =
      "{_contentType: Static, _weight: 1, _forceBeforeMask: [Flat]}, {_weight: 1}";
  ChunkProvider byGroup = Planner("{_asset: s, _contentType: Static}, {_asset: r}", groups);
  EXPECT_EQ(Next(byGroup, 4), "rsrs");
  ChunkProvider byChunk = Planner(
      "{_asset: s, _contentType: Static, _overrideSettings: true, _forceAfterMask: [Flat]},"
      "{_asset: r}",
      groups);
  // The chunk's own mask replaces its group's: road is now forced after `s` instead of before it,
  // so the plan may open with `s`.
  EXPECT_EQ(Next(byChunk, 4), "srsr");
}

TEST_F(ChunkProviderTest, SaysWhatIsWrongWithTheContent) {
  const std::vector<std::array<std::string_view, 4>> cases{
      {"{_contentType: Movable}", kRoadGroup, kAlwaysFlat,
       "No group found for content type Movable"},
      {"{}", kRoadGroup, "", "No setting found for landscape type: Flat"},
      {"{}", kRoadGroup, "{_type: Flat}", "No items for landscape: Flat"},
      {"{}", "{_weight: 0}", kAlwaysFlat, "Landscape weights sum is zero: Flat"},
      {"{_contentType: Static}", "{_contentType: Static, _forceAfterMask: [Flat]}", kAlwaysFlat,
       "No simple chunks (Group 0) found for landscape Flat"}};
  for (const auto& [chunks, groups, landscapes, message] : cases) {
    // The planner is built inside the lambda, so that an error thrown while initialising counts as
    // well as one thrown while planning.
    EXPECT_THAT([&] { Planner(chunks, groups, landscapes).PlanUntilMissionItem(); },
                testing::ThrowsMessage<std::runtime_error>(std::string(message)));
  }
  // This chunk does not allow items, so the search for a place gives up with a log entry instead
  // of an exception.
  Planner("{}").PlanUntilMissionItem();
  EXPECT_TRUE(app.Logged("Mission item not planned after 1000 iterations"));
}

}  // namespace
