/*
 * Places the scenery's outer edge on the view's side in each late frame, then decides from the new
 * place whether it is drawn.
 */
#include "minigames/stage/SideScenery.h"

#include "engine/content/Schema.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

void SideScenery::Describe(Schema<SideScenery>& schema) {
  schema.Field("_right", &SideScenery::_right);
  schema.Field("_clearOf", &SideScenery::_clearOf);
}

void SideScenery::WhenAwake() {
  _renderer = Owner().Find<Renderer>();
}

void SideScenery::EachLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<GameObject> parent = Owner().Parent();
  if (!camera || !parent) {
    return;
  }
  // The mini-game stands in the middle of the view, so only the view's width matters.
  const float halfWidth = camera->OrthographicSize() * Screen::Aspect();
  const float middle = parent->Position().x;
  const Rect bounds = _renderer->Bounds();
  const float here = Owner().Position().x;
  const float x = _right ? middle + halfWidth - (bounds.max.x - here)
                         : middle - halfWidth + (here - bounds.min.x);
  Vec3 position = Owner().Position();
  position.x = x;
  Owner().SetPosition(position);
  // The bounds were read before the move, so x - here shifts their centre. With a middle of 0, a
  // half width of 10 and a centred piece 4 wide, the centre lands at 8 and passes 7.2; a half
  // width of 9 gives 7 and hides it.
  _renderer->SetEnabled(std::abs(bounds.Centre().x - here + x - middle) >= _clearOf);
}
