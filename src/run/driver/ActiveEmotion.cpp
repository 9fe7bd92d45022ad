/*
 * Requests the configured emotion when a wheel enters the zone. A second wheel's request is
 * dropped if the first one's animation is still playing.
 */
#include "run/driver/ActiveEmotion.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "run/driver/EmotionAnimations.h"

void ActiveEmotion::Describe(Schema<ActiveEmotion>& schema) {
  schema.Field("_nameAnimation", &ActiveEmotion::_nameAnimation);
  schema.Shorthand("_nameAnimation");
}

void ActiveEmotion::WhenTriggerEntered(Collider& other) {
  if (other.HasTag("Wheel")) {
    EmotionAnimations::Request(_nameAnimation);
  }
}
