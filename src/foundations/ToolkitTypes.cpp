/*
 * Registers the toolkit's sound, shared data and utility classes with the engine's type list,
 * through one public function that runs the groups and then adds three single classes. It must run
 * before content that names them is read.
 */
#include "foundations/ToolkitTypes.h"

#include "engine/content/Types.h"
#include "foundations/audio/AudioManager.h"
#include "foundations/audio/AudioPresenter.h"
#include "foundations/audio/BackgroundMusic.h"
#include "foundations/locale/LocaleHelper.h"
#include "foundations/preferences/DataLoader.h"
#include "foundations/shared/GameEvent.h"
#include "foundations/shared/Variables.h"
#include "foundations/utilities/BezierPath.h"
#include "foundations/utilities/BigFileTransfer.h"
#include "foundations/utilities/CommonAudioClips.h"
#include "foundations/utilities/FpsStats.h"
#include "foundations/utilities/MovableObject.h"
#include "foundations/utilities/OpenUrl.h"
#include "foundations/web/WebContentRequester.h"

namespace {

void AddSoundTypes() {
  using namespace CoreUtils::SoundManager::Audio;
  Types::Add<AudioManager>();
  Types::Add<AudioPresenter>();
  Types::Add<BackgroundMusic>();
}

void AddSharedTypes() {
  using namespace KelvoraUtils::KXToolkitUtilities::AppUtils;
  // The directive lets `Events` and `Variables` be written without the namespaces around them.
  Types::Add<Events::GameEvent>();
  Types::Add<Events::GameEventListener>();
  // The variables are registered under a name given as text. Content refers to that text, so it
  // has to stay the same even when the C++ class is renamed.
  Types::Add<Variables::BoolVariable>("BoolVariable");
  Types::Add<Variables::ColorVariable>("ColorVariable");
  Types::Add<Variables::FloatVariable>("FloatVariable");
  Types::Add<Variables::IntVariable>("IntVariable");
  Types::Add<Variables::StringVariable>("StringVariable");
  Types::Add<Variables::TemplateVariable>("TemplateVariable");
  Types::Add<Variables::Texture2DVariable>("Texture2DVariable");
}

void AddUtilityTypes() {
  Types::Add<BezierMoving::BezierPath>();
  Types::Add<BezierMoving::MovableObject>();
  Types::Add<CoreUtils::BigFileTransfer>();
  Types::Add<CoreUtils::CommonAudioClips>();
  Types::Add<CoreUtils::FpsStats>();
  Types::Add<CoreUtils::OpenUrl>();
}

}  // namespace

void AddToolkitTypes() {
  AddSoundTypes();
  AddSharedTypes();
  AddUtilityTypes();
  // These belong to no group and are found without any directive.
  Types::Add<DataLoader>();
  Types::Add<LocaleHelper>();
  Types::Add<WebContentRequester>();
}
