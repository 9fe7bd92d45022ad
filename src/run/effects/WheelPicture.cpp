/*
 * Copies the wheel's place and turning to the picture on each late frame, corrected for the
 * difference in radius.
 */
#include "run/effects/WheelPicture.h"

#include "engine/content/Schema.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"

void WheelPicture::Describe(Schema<WheelPicture>& schema) {
  schema.Field("_wheel", &WheelPicture::_wheel);
  schema.Field("_radius", &WheelPicture::_radius);
}

void WheelPicture::EachLateFrame() {
  const GameObject& wheel = _wheel->Owner();
  const float realRadius = _wheel->LocalOutline().radius;
  // Lifts the centre so that both circles touch the ground at the same point. With a wheel of
  // radius 0.5 at height 2 and a picture of 0.8, the centre goes to 2.3, and both bottoms lie at
  // 1.5.
  Owner().SetLocalPosition(wheel.LocalPosition() + Vec3(0, _radius - realRadius, 0));

  // Keeps the speed at the rim equal, so a larger picture turns more slowly: 100 becomes 100 * 0.5
  // / 0.8 = 62.5. `_radius` must not be zero.
  const float spin = wheel.Find<RigidBody>()->AngularVelocity() * realRadius / _radius;
  Owner().SetLocalAngle(Owner().LocalAngle() + spin * Time::Delta());
}
