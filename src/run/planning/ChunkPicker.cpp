/*
 * Sorts a biome's chunks by landscape and content type once, then serves draws in steps: a
 * landscape, a group that has chunks there, and a chunk of that group. Only drawing a chunk
 * changes state, as it records the labels and indices that narrow later draws. A missing setting,
 * group or pool throws an error that names the enum values.
 */
#include "run/planning/ChunkPicker.h"

#include "engine/core/Enum.h"
#include "run/planning/SelectByWeight.h"

namespace Kelvora::Trekko::LevelGeneration {
namespace {

template <class... Enums>
[[noreturn]] void Fail(std::string_view format, Enums... values) {
  throw std::runtime_error(fmt::format(fmt::runtime(format), EnumName(values)...));
}

}  // namespace

ChunkPicker::ChunkPicker(const BiomeConfig& biome, const ChunkGroupsConfig& groups,
                         Ref<LandscapeWeightsConfig> landscapes)
    : _chunks(biome.Chunks), _landscapes(std::move(landscapes)) {
  for (const ChunkGroupData& group : groups.Groups) {
    // If a content type is listed twice, the later group replaces the earlier one.
    _groupDataCache[group.ContentType] = group;
  }
  for (int index = 0; index < std::ssize(_chunks); ++index) {
    const ChunkData& chunk = _chunks[index];
    Pool& pool = _chunksByGroupAndLandscape[{chunk.LandscapeType, chunk.ContentType}];
    // `operator[]` has just made an empty pool if the pair is new, so each group is listed once
    // per landscape. Three `Road` chunks must not triple the weight of their group.
    if (pool.empty()) {
      _chunkGroupsByLandscape[chunk.LandscapeType].push_back(GroupOf(chunk.ContentType));
    }
    pool.push_back(index);
  }
}

LandscapeType ChunkPicker::PickLandscapeAfter(LandscapeType last) const {
  std::vector<LandscapeTransition> ways = SettingOf(last).NextLandscapes;
  if (ways.empty()) {
    Fail("No items for landscape: {}", last);
  }
  // Drops, among others, landscapes for which the biome has no chunks, where `PickGroup` would
  // throw.
  std::erase_if(ways, [this](const LandscapeTransition& way) { return !CanEnter(way.NextType); });
  if (ways.empty()) {
    Fail("Landscape weights sum is zero: {}", last);
  }
  return SelectByWeight(ways, &LandscapeTransition::Weight).NextType;
}

// Weighs by `BaseWeight` and ignores the transitions, so a forced landscape need not be one that
// the last landscape leads to.
LandscapeType ChunkPicker::PickLandscapeOf(LandscapeMask mask) const {
  std::vector<LandscapeTypeSetting> settings;
  for (const LandscapeType landscape : EnumValues<LandscapeType>()) {
    if (mask.Has(landscape)) {
      settings.push_back(SettingOf(landscape));
    }
  }
  return SelectByWeight(settings, &LandscapeTypeSetting::BaseWeight).Type;
}

const ChunkGroupData& ChunkPicker::PickGroup(LandscapeType landscape) const {
  const auto groups = _chunkGroupsByLandscape.find(landscape);
  if (groups == _chunkGroupsByLandscape.end()) {
    Fail("No chunks/groups found for landscape {0}", landscape);
  }
  // Looked up again so that the reference points into `_groupDataCache`, which stays unchanged
  // after construction.
  return GroupOf(SelectByWeight(groups->second, &ChunkGroupData::Weight).ContentType);
}

const ChunkData& ChunkPicker::PickChunk(LandscapeType landscape, const ChunkGroupData& group) {
  const ContentType content = group.ContentType;
  const auto pool = _chunksByGroupAndLandscape.find({landscape, content});
  if (pool == _chunksByGroupAndLandscape.end()) {
    Fail("No chunks found for landscape {0} and group {1}", landscape, content);
  }
  Pool candidates = FilterByLabel(pool->second, content);
  // A lone candidate is kept even if it was used before, so that something is left to draw.
  if (!group.Repeat && candidates.size() > 1) {
    candidates = FilterRepeats(candidates, content);
  }
  const int chosen = SelectByWeight(candidates, [&](int index) {
    // In a group of weight 10, a chunk that overrides the settings with 30 competes as 30, its
    // neighbours as 10 each.
    return _chunks[index].OverrideSettings ? _chunks[index].Weight : group.Weight;
  });
  if (!group.Repeat) {
    _contentHistory[content].insert(chosen);
  }
  _lastChunkByContent[content] = chosen;
  _lastUsedLabel = _chunks[chosen].Label;
  return _chunks[chosen];
}

const ChunkData& ChunkPicker::PickSimpleChunk(LandscapeType landscape) {
  if (!_chunksByGroupAndLandscape.contains({landscape, ContentType::Road})) {
    Fail("No simple chunks (Group 0) found for landscape {0}", landscape);
  }
  return PickChunk(landscape, GroupOf(ContentType::Road));
}

const LandscapeTypeSetting& ChunkPicker::SettingOf(LandscapeType landscape) const {
  const auto found =
      std::ranges::find(_landscapes->Settings, landscape, &LandscapeTypeSetting::Type);
  if (found == _landscapes->Settings.end()) {
    Fail("No setting found for landscape type: {0}", landscape);
  }
  return *found;
}

const ChunkGroupData& ChunkPicker::GroupOf(ContentType content) const {
  const auto found = _groupDataCache.find(content);
  if (found == _groupDataCache.end()) {
    Fail("No group found for content type {0}", content);
  }
  return found->second;
}

bool ChunkPicker::CanEnter(LandscapeType landscape) const {
  const auto groups = _chunkGroupsByLandscape.find(landscape);
  const auto hasWeight = [](const ChunkGroupData& group) { return group.Weight > 0; };
  return groups != _chunkGroupsByLandscape.end() && std::ranges::all_of(groups->second, hasWeight);
}

ChunkPicker::Pool ChunkPicker::WithoutLabel(Pool pool, int label) const {
  // Labels are sets of bits. With `label` 6, a chunk labelled 3 shares bit 2 and goes, while one
  // labelled 8 stays; a `label` of 0 removes nothing.
  std::erase_if(pool, [&](int index) { return (_chunks[index].Label & label) != 0; });
  return pool;
}

// Prefers chunks that share no label bit with the last one of their content type, and among these,
// ones that share none with the last chunk of any type. A step that would leave nothing is
// skipped, so a filled pool never comes back empty.
ChunkPicker::Pool ChunkPicker::FilterByLabel(const Pool& pool, ContentType content) {
  const auto last = _lastChunkByContent.find(content);
  const int lastLabel = last != _lastChunkByContent.end() ? _chunks[last->second].Label : 0;
  const Pool unlikeItsKind = WithoutLabel(pool, lastLabel);
  if (unlikeItsKind.empty()) {
    _lastChunkByContent.erase(content);
    _lastUsedLabel = 0;
    return pool;
  }
  const Pool unlikeEither = WithoutLabel(unlikeItsKind, _lastUsedLabel);
  return unlikeEither.empty() ? unlikeItsKind : unlikeEither;
}

ChunkPicker::Pool ChunkPicker::FilterRepeats(const Pool& pool, ContentType content) {
  std::set<int>& history = _contentHistory[content];
  Pool fresh = pool;
  std::erase_if(fresh, [&](int index) { return history.contains(index); });
  if (!fresh.empty()) {
    return fresh;
  }
  // Every candidate has been used, so a new round begins without the latest one. If 2 and 5 are
  // both in the history and 5 came last, only 2 is left. `PickChunk` passes at least two
  // candidates, so the result is not empty. The history belongs to the content type, so its chunks
  // in other landscapes are forgotten too.
  history.clear();
  fresh = pool;
  if (const auto last = _lastChunkByContent.find(content); last != _lastChunkByContent.end()) {
    std::erase(fresh, last->second);
  }
  return fresh;
}

}  // namespace Kelvora::Trekko::LevelGeneration
