/*
 * Checks the fact sheet of each vehicle in the fleet against the table of bars in Variables. The
 * helper pairs bars and names by index, groups the facts by bar, then walks the groups upwards and
 * checks the order and both limits.
 */
#include <map>
#include <span>

#include "engine/content/ContentFiles.h"
#include "services/progress/Variables.h"
#include "support/TestApp.h"

namespace {

/// Vehicles with the same bar have the same value, and a longer bar means a greater one.
void ExpectToFollow(std::span<const int> bars, const std::string& fact, float lowest,
                    float highest) {
  SCOPED_TRACE(fact);
  const std::vector<Node> names = ContentFiles::Document("vehicles/fleet")["names"].Items();
  // Fatal, because the loop below indexes bars by the position of a name.
  ASSERT_EQ(names.size(), bars.size());

  // Sorted by bar, so the second loop meets the values from the shortest bar up.
  std::map<int, float> byBar;
  for (std::size_t id = 0; id < names.size(); ++id) {
    const Node facts = ContentFiles::Document("vehicles/" + names[id].Text() + "/facts");
    const float value = std::stof(facts[fact].Text());
    // The first vehicle with a bar sets its value, since try_emplace leaves an existing entry
    // alone, and later ones are compared with it.
    EXPECT_EQ(byBar.try_emplace(bars[id], value).first->second, value) << names[id].Text();
  }
  // The lower limit is exclusive and the upper one inclusive: a speed of 1600 fails, 1940 passes.
  float below = lowest;
  for (const auto& [bar, value] : byBar) {
    EXPECT_GT(value, below);
    below = value;
  }
  EXPECT_LE(below, highest);
}

TEST(Fleet, DrivesAsTheGaragePromisesAndWithinSafeLimits) {
  const TestApp app;
  ExpectToFollow(Variables::CarSpeedUp, "speed", 1600, 1940);
  ExpectToFollow(Variables::CarSpeedUp, "pedal", 1440, 1980);
  ExpectToFollow(Variables::CarJump, "jump", 1960, 2640);
}

}  // namespace
