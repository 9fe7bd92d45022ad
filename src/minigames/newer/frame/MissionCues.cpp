/*
 * Subscribes to Mission's signals and runs the content's actions for each matching cue after its
 * delay. A single moment can set off several cues, each with its own timer.
 */
#include "minigames/newer/frame/MissionCues.h"

#include "engine/content/Schema.h"
#include "engine/tween/Tweens.h"
#include "minigames/newer/frame/Mission.h"

namespace Gameplay::Mission {

void MissionCues::Cue::Describe(Schema<Cue>& schema) {
  schema.Field("on", &Cue::on);
  schema.Field("item", &Cue::item);
  schema.Field("after", &Cue::after);
  schema.Field("do", &Cue::actions);
}

void MissionCues::Describe(Schema<MissionCues>& schema) {
  schema.Field("cues", &MissionCues::_cues);
}

void MissionCues::WhenStarted() {
  Mission& mission = **Mission::Instance;
  mission.OnStartMission.Subscribe(this, [this] { Answer(Moment::Start); });
  mission.OnRight.Subscribe(this, [this](int itemId) { Answer(Moment::Right, itemId); });
  mission.OnWrong.Subscribe(this, [this] { Answer(Moment::Wrong); });
  mission.OnComplete.Subscribe(this, [this] { Answer(Moment::Complete); });
}

void MissionCues::Answer(Moment moment, std::optional<int> itemId) {
  for (const Cue& cue : _cues) {
    // A cue without an item answers for every id. One with item 1 needs a Right for id 1; the
    // other moments carry no id, so it never matches them.
    if (cue.on == moment && (!cue.item || cue.item == itemId)) {
      // The cue is held by reference, so _cues must not change while a timer is pending.
      Tweens::After(this, cue.after, [&cue] { cue.actions.Emit(); });
    }
  }
}

}  // namespace Gameplay::Mission
