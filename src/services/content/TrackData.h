#pragma once

#include <vector>

#include "engine/Scripting.h"

// What a world tells the track planner.

namespace Kelvora::Trekko::EnumTypes {

enum class LandscapeType { Flat, Uphill, Downhill, Upper };

/// Only `Road` chunks are ever forced before or after another.
enum class ContentType { Road, Static, Movable, Destroyable };

}  // namespace Kelvora::Trekko::EnumTypes

namespace Kelvora::Trekko::Gameplay {

/// A set of landscapes. Content lists them: `[Flat, Upper]`.
struct LandscapeMask {
  bool Has(EnumTypes::LandscapeType landscape) const { return (bits & BitOf(landscape)) != 0; }
  void Add(EnumTypes::LandscapeType landscape) { bits |= BitOf(landscape); }

  int bits = 0;

 private:
  static int BitOf(EnumTypes::LandscapeType landscape) { return 1 << static_cast<int>(landscape); }
};

inline constexpr int kDefaultChunkWeight = 10;

/// One hand-made piece of track, and when it may be chosen.
struct ChunkData {
  static void Describe(Schema<ChunkData>& schema);

  EnumTypes::LandscapeType LandscapeType = EnumTypes::LandscapeType::Flat;
  EnumTypes::ContentType ContentType = EnumTypes::ContentType::Road;
  bool CanSpawnItems = false;

  /// Its own weight and masks count instead of its group's.
  bool OverrideSettings = false;
  int Weight = kDefaultChunkWeight;
  LandscapeMask ForceBeforeMask;
  LandscapeMask ForceAfterMask;

  /// Bits of the content's own meaning. Two chunks that share one clash.
  int Label = 0;
  AssetReference<Template> Asset;
};

/// The settings that all chunks of one content type share.
struct ChunkGroupData {
  static void Describe(Schema<ChunkGroupData>& schema);

  EnumTypes::ContentType ContentType = EnumTypes::ContentType::Road;
  int Weight = kDefaultChunkWeight;

  /// Its chunks may repeat freely.
  bool Repeat = false;
  LandscapeMask ForceBeforeMask;
  LandscapeMask ForceAfterMask;
};

/// A landscape that may come next, and how likely it is.
struct LandscapeTransition {
  static void Describe(Schema<LandscapeTransition>& schema);

  EnumTypes::LandscapeType NextType = EnumTypes::LandscapeType::Flat;
  int Weight = 0;
};

/// What may follow one landscape.
struct LandscapeTypeSetting {
  static void Describe(Schema<LandscapeTypeSetting>& schema);

  EnumTypes::LandscapeType Type = EnumTypes::LandscapeType::Flat;
  int BaseWeight = 0;
  std::vector<LandscapeTransition> NextLandscapes;
};

/// The chunks of one world.
struct BiomeConfig : DataAsset {
  static void Describe(Schema<BiomeConfig>& schema);

  ChunkData StartChunk;
  ChunkData EndChunk;
  ChunkData MiniGamesChunk;
  std::vector<ChunkData> Chunks;
};

/// How often each kind of chunk comes.
struct ChunkGroupsConfig : DataAsset {
  static void Describe(Schema<ChunkGroupsConfig>& schema);

  std::vector<ChunkGroupData> Groups;
};

/// How the road rises and falls.
struct LandscapeWeightsConfig : DataAsset {
  static void Describe(Schema<LandscapeWeightsConfig>& schema);

  std::vector<LandscapeTypeSetting> Settings;
};

}  // namespace Kelvora::Trekko::Gameplay

using Kelvora::Trekko::EnumTypes::ContentType;
using Kelvora::Trekko::EnumTypes::LandscapeType;
using Kelvora::Trekko::Gameplay::BiomeConfig;
using Kelvora::Trekko::Gameplay::ChunkData;
using Kelvora::Trekko::Gameplay::ChunkGroupData;
using Kelvora::Trekko::Gameplay::ChunkGroupsConfig;
using Kelvora::Trekko::Gameplay::LandscapeMask;
using Kelvora::Trekko::Gameplay::LandscapeTransition;
using Kelvora::Trekko::Gameplay::LandscapeTypeSetting;
using Kelvora::Trekko::Gameplay::LandscapeWeightsConfig;
