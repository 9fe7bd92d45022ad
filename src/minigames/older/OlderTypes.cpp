/*
 * Registers the components of the older mini-games with the engine's type registry, one call for
 * each class.
 */
#include "minigames/older/OlderTypes.h"

#include "engine/content/Types.h"
#include "minigames/older/characters/CharacterSoundController.h"
#include "minigames/older/characters/MissionAnim.h"
#include "minigames/older/characters/MissionSound.h"
#include "minigames/older/characters/OnAnimationItem.h"
#include "minigames/older/effects/AnimationCandy.h"
#include "minigames/older/effects/AnimationKey.h"
#include "minigames/older/effects/AnimationUnlock.h"
#include "minigames/older/effects/CoverAnimation.h"
#include "minigames/older/effects/Cue.h"
#include "minigames/older/effects/FinisItemAnimation.h"
#include "minigames/older/effects/ItemRotate.h"
#include "minigames/older/effects/MoveOut.h"
#include "minigames/older/effects/OutBank.h"
#include "minigames/older/effects/QueueAnimation.h"
#include "minigames/older/effects/StartAnim.h"
#include "minigames/older/frame/AnimationPersons.h"
#include "minigames/older/frame/EndMission.h"
#include "minigames/older/frame/FlightAnimation.h"
#include "minigames/older/frame/MoveHint.h"
#include "minigames/older/frame/RandomPosition.h"
#include "minigames/older/items/AnimationBubble.h"
#include "minigames/older/items/AnimationItem.h"
#include "minigames/older/items/DestroyItem.h"
#include "minigames/older/items/Dragging.h"
#include "minigames/older/items/ItemSoundController.h"
#include "minigames/older/items/OutAnimation.h"
#include "minigames/older/items/StartingPoint.h"
#include "minigames/older/items/WrongAnimation.h"

// A further component needs two entries: its header above, which declares the class name, and its
// `Add` call here. The calls follow the order of the includes, folder by folder, which makes a
// forgotten one easy to spot. This first group is the characters.
void AddOlderMiniGameTypes() {
  Types::Add<CharacterSoundController>();
  Types::Add<MissionAnim>();
  Types::Add<MissionSound>();
  Types::Add<OnAnimationItem>();
  // From here on come the effects, up to `StartAnim`.
  Types::Add<AnimationCandy>();
  Types::Add<AnimationKey>();
  Types::Add<AnimationUnlock>();
  Types::Add<CoverAnimation>();
  Types::Add<Cue>();
  Types::Add<FinisItemAnimation>();
  Types::Add<ItemRotate>();
  Types::Add<MoveOut>();
  Types::Add<OutBank>();
  Types::Add<QueueAnimation>();
  Types::Add<StartAnim>();
  // These five belong to the frame around a mission.
  Types::Add<AnimationPersons>();
  Types::Add<EndMission>();
  // A class of its own, unrelated by type to `Gameplay::Mission::FlightAnim` of the newer rewards.
  Types::Add<FlightAnimation>();
  Types::Add<MoveHint>();
  Types::Add<RandomPosition>();
  // The rest are the items and their behaviour while dragged, dropped or refused.
  Types::Add<AnimationBubble>();
  Types::Add<AnimationItem>();
  Types::Add<DestroyItem>();
  Types::Add<Dragging>();
  Types::Add<ItemSoundController>();
  Types::Add<OutAnimation>();
  Types::Add<StartingPoint>();
  Types::Add<WrongAnimation>();
}
