/*
 * Puts content into the running app, advances it by fixed frames and collects captures of the
 * stage. Showing and waiting both go through `RunFrame`, which steps the app by a sixtieth of a
 * second however long the work takes. A missing camera is added no earlier than the first wait or
 * picture, once there is content to measure. Captures pile up in `_pictures` until `ContactSheet`
 * joins them.
 */
#include "view/Viewer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Stage.h"
#include "engine/skeleton/Skeleton.h"
#include "view/ContactSheet.h"

namespace view {
namespace {

using namespace engine;

constexpr float kFrame = 1.0F / 60;
constexpr float kRoomAround = 1.3F;
constexpr Color kBackdrop{0.72F, 0.82F, 0.88F};

/// The address itself, or that of a template made up to show the skeleton or sprite there.
std::string TemplateFor(const std::string& address) {
  // A document with a "sheet" is shown as a skeleton, any other document is a template already,
  // and an asset without a document is taken for a sprite.
  const bool isDocument = ContentFiles::HasDocument(address);
  if (isDocument && !ContentFiles::Document(address).Has("sheet")) {
    return address;
  }
  if (!Assets::Exists(address)) {
    throw std::invalid_argument(fmt::format("There is no content called \"{}\"", address));
  }
  // Named without what follows `#` or `?`: "a/b#c" is held by "viewed/a/b", while the component
  // still gets the whole address.
  const std::string holder = "viewed/" + address.substr(0, address.find_first_of("#?"));
  const char* component = isDocument ? "SkeletonAnimation" : "SpriteRenderer";
  ContentFiles::Define(holder, fmt::format("{}: \"{}\"", component, address));
  return holder;
}

std::optional<Rect> BoundsOfEverything() {
  std::optional<Rect> all;
  for (const Ref<Renderer>& renderer : World::FindAll<Renderer>()) {
    if (const Rect bounds = renderer->Bounds(); !bounds.IsEmpty() && !renderer->IsOverlay()) {
      all = all.value_or(bounds).Including(bounds.min).Including(bounds.max);
    }
  }
  return all;
}

void AddCameraIfNone() {
  if (Camera::Main()) {
    return;
  }
  const Ref<Camera> camera = GameObject::Create("Viewer camera")->Add<Camera>();
  camera->SetBackground(kBackdrop);
  // With nothing visible the camera keeps the place and size it was made with.
  if (const std::optional<Rect> bounds = BoundsOfEverything()) {
    // The view must hold the width as well: bounds 8 by 2 at an aspect of 2 need a height of 4,
    // hence a size of 1.3 * 4 / 2 = 2.6.
    const float height = std::max(bounds->Height(), bounds->Width() / Screen::Aspect());
    camera->Owner().SetPosition(bounds->Centre());
    camera->SetOrthographicSize(kRoomAround * height / 2);
  }
}

}  // namespace

Viewer::Viewer() {
  Log::MessageWritten().Subscribe(this, [this](const LogMessage& message) {
    _errorCount += message.level >= LogLevel::Error ? 1 : 0;
  });
}

void Viewer::Show(const std::string& address) {
  const bool isSceneName = address.find('/') == std::string::npos;
  if (isSceneName) {
    ShowScene(address);
    return;
  }
  Instantiate(*Assets::Load<Template>(TemplateFor(address)));
  RunFrame();
}

void Viewer::ShowScene(const std::string& address) {
  Scenes::Load(address);
  // It arrives at the end of one frame, and starts in the next.
  RunFrame();
  RunFrame();
}

void Viewer::Wait(float seconds) {
  AddCameraIfNone();
  // Rounded to whole frames: 0.2 seconds are 12, and less than half a frame is none.
  for (int left = RoundToInt(seconds / kFrame); left > 0; --left) {
    RunFrame();
  }
}

void Viewer::Play(const std::string& animation) {
  std::vector<Ref<Skeleton>> able = World::FindAll<Skeleton>();
  std::erase_if(able, [&](const Ref<Skeleton>& one) { return !one->HasAnimation(animation); });
  if (able.empty()) {
    throw std::invalid_argument(fmt::format("No skeleton has the animation \"{}\"", animation));
  }
  for (const Ref<Skeleton>& skeleton : able) {
    skeleton->Loop(animation);
  }
}

void Viewer::Wear(const std::string& skin) {
  for (const Ref<Skeleton>& skeleton : World::FindAll<Skeleton>()) {
    skeleton->SetSkin(skin);
  }
}

void Viewer::TakePicture(const Framing& framing) {
  AddCameraIfNone();
  Camera& camera = *Camera::Main();
  // The camera itself is moved and not put back, so what a later framing leaves out is taken from
  // wherever it is then.
  camera.Owner().SetPosition(framing.centre.value_or(Vec2(camera.Owner().Position())));
  camera.SetOrthographicSize(framing.size.value_or(camera.OrthographicSize()));
  DrawList list;
  Stage::Compose(list);
  // Keeps the highest count of a single picture, not their sum.
  _drawCalls = std::max(_drawCalls, static_cast<int>(list.Batches().size()));
  _pictures.push_back(Stage::Capture());
}

Bitmap Viewer::ContactSheet() const {
  return LayOut(_pictures);
}

void Viewer::RunFrame() {
  App::Current().Step(kFrame);
}

}  // namespace view
