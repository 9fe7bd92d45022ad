/*
 * Goes through the items of each pack's levels and checks that no other part of an item's sprite
 * sheet lies on the same texture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Enum.h"
#include "engine/graphics/SpriteSheet.h"
#include "services/content/IContentProvider.h"
#include "services/progress/Variables.h"
#include "support/BootGame.h"
#include "support/TestApp.h"

namespace {

/// The other parts of the item's sheet that are on its page, which driving would keep in memory.
std::vector<std::string> PageSharers(const std::string& address) {
  // For `a/b#c` the sheet is `a/b` and the part `c`. Without a '#', `npos + 1` wraps to 0 and the
  // whole address serves as both.
  const std::size_t mark = address.find('#');
  const Ref<SpriteSheet> sheet = Assets::Load<SpriteSheet>(address.substr(0, mark));
  const std::string name = address.substr(mark + 1);
  std::vector<std::string> sharers;
  for (const auto& [other, part] : sheet->Parts()) {
    // Names such as `c@2` count as the item `c` itself, while `cd` is another part.
    const bool isItself = other == name || other.starts_with(name + "@");
    if (!isItself && part.texture == sheet->Part(name).texture) {
      sharers.push_back(other);
    }
  }
  return sharers;
}

TEST(MissionItems, EachHasAPageOfItsOwn) {
  TestApp app;
  BootGame(app);
  for (const PackType world : EnumValues<PackType>()) {
    Variables::CurrentPack = world;
    for (const LevelData& level :
         AllServices::Single<IContentProvider>()->GetWorldConfig()->Levels) {
      for (const AssetReference<Sprite>& item : level.Items) {
        EXPECT_THAT(PageSharers(item.address), testing::IsEmpty()) << item.address;
      }
    }
  }
}

}  // namespace
