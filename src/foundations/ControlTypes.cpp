/*
 * Registers component classes with the engine's type list, one small function for each group, and
 * a single public function that runs them all. The groups take no arguments and hand nothing to
 * each other. Registration has to come before any content that names one of these classes is read.
 * A new component needs its header included here and a line in the group whose directives open its
 * namespace.
 */
#include "foundations/ControlTypes.h"

#include "engine/content/Types.h"
#include "foundations/back/EscapeButtonClickHandler.h"
#include "foundations/back/QuitGamePopup.h"
#include "foundations/behaviours/AppBuild.h"
#include "foundations/behaviours/ClickCollider.h"
#include "foundations/behaviours/DebugBehavior.h"
#include "foundations/behaviours/Decolorer.h"
#include "foundations/behaviours/DownUpScaler.h"
#include "foundations/behaviours/FPSMeter.h"
#include "foundations/behaviours/LoadingLayer.h"
#include "foundations/behaviours/PlayableSkeleton.h"
#include "foundations/behaviours/Popup.h"
#include "foundations/behaviours/PostponedAction.h"
#include "foundations/behaviours/Preloader.h"
#include "foundations/behaviours/Pulse.h"
#include "foundations/behaviours/SceneSwitcher.h"
#include "foundations/behaviours/SwipeableGallery.h"
#include "foundations/behaviours/TweenMover.h"
#include "foundations/effects/AnimationOffset.h"
#include "foundations/effects/Appearance.h"
#include "foundations/effects/ButtonAnim.h"
#include "foundations/effects/LightAnim.h"
#include "foundations/effects/MeshRendererSorting.h"
#include "foundations/effects/MoveSimple.h"
#include "foundations/effects/NearViewOnly.h"
#include "foundations/effects/RunningLight.h"
#include "foundations/effects/ScalePulse.h"
#include "foundations/effects/ShrinkOffCentre.h"
#include "foundations/effects/Tappable.h"
#include "foundations/kit/AdaptiveLayoutGroup.h"
#include "foundations/kit/Adjuster.h"
#include "foundations/kit/Checkbox.h"
#include "foundations/kit/InlineImage.h"
#include "foundations/kit/SoundPlayer.h"
#include "foundations/kit/StateButton.h"
#include "foundations/kit/Switcher.h"
#include "foundations/kit/TextAdjuster.h"
#include "foundations/kit/UIKitConfig.h"
#include "foundations/lettering/RectSizeChanger.h"
#include "foundations/lettering/TextCurve.h"
#include "foundations/lettering/TextCurveByAspect.h"
#include "foundations/lettering/TextMaterialSwitcher.h"
#include "foundations/screen/DimensionsChangeChecker.h"
#include "foundations/screen/RelativeStreching.h"
#include "foundations/screen/SafeAreaHelper.h"
#include "foundations/touch/RecentTouchOnlyInput.h"
#include "foundations/touch/RecentTouchOnlyInputModule.h"
#include "foundations/touch/RecentTouchWithExceptions.h"

namespace {

// The directives end with this function, so the short names they open cannot clash with those in
// the other groups. A class from yet another namespace needs its own directive or a qualified
// name.
void AddScreenTypes() {
  using namespace CoreUtils;
  using namespace Kelvora::Helpers;
  using namespace KelvoraUtils::KXToolkitUtilities::ScreenUtils;
  Types::Add<DimensionsChangeChecker>();
  Types::Add<RelativeStreching>();
  Types::Add<SafeAreaHelper>();
}

// There is no directive here, so both classes must be visible from the global namespace; moving
// one into a namespace of its own stops this from compiling.
void AddBackKeyTypes() {
  Types::Add<EscapeButtonClickHandler>();
  Types::Add<QuitGamePopup>();
}

// `UIKitSounds` and `FlipStateButton` have no header of their own name in the list above and come
// in with another one. Find out which before removing an include that seems to serve a single
// class.
void AddKitTypes() {
  using namespace KelvoraUtils::KXToolkitUIElements::UIKit;
  Types::Add<AdaptiveLayoutGroup>();
  Types::Add<Adjuster>();
  Types::Add<Checkbox>();
  Types::Add<InlineImage>();
  Types::Add<UIKitSounds>();
  Types::Add<SoundPlayer>();
  Types::Add<StateButton>();
  Types::Add<FlipStateButton>();
  Types::Add<Switcher>();
  Types::Add<TextAdjuster>();
  Types::Add<UIKitConfig>();
}

// The directive covers the classes that live in `AppUtils`; any other has to be visible from the
// global namespace.
void AddBehaviourTypes() {
  using namespace KelvoraUtils::KXToolkitUtilities::AppUtils;
  Types::Add<AppBuild>();
  Types::Add<ClickCollider>();
  Types::Add<DebugBehavior>();
  Types::Add<Decolorer>();
  Types::Add<DownUpScaler>();
  Types::Add<FPSMeter>();
  Types::Add<LoadingLayer>();
  Types::Add<PlayableSkeleton>();
  Types::Add<Popup>();
  Types::Add<PostponedAction>();
  Types::Add<Preloader>();
  Types::Add<Pulse>();
  Types::Add<SceneSwitcher>();
  Types::Add<SwipeableGallery>();
  Types::Add<TweenMover>();
}

// `RecentTouchOnlyInput` is the name of a namespace within `Kelvora` as well as of a class. The
// directive opens that inner namespace and not `Kelvora` itself, which would make the short name
// mean both and so be ambiguous.
void AddTouchTypes() {
  using namespace KXUtils::RecentTouchWithExtension;
  using namespace Kelvora::RecentTouchOnlyInput;
  Types::Add<RecentTouchOnlyInput>();
  Types::Add<RecentTouchOnlyInputModule>();
  Types::Add<RecentTouchWithExceptions>();
}

// `ArrowAnim` and `ArrowAnimUI` also arrive through a header with a different name.
void AddEffectTypes() {
  Types::Add<AnimationOffset>();
  Types::Add<Appearance>();
  Types::Add<ButtonAnim>();
  Types::Add<LightAnim>();
  Types::Add<MeshRendererSorting>();
  Types::Add<MoveSimple>();
  Types::Add<ArrowAnim>();
  Types::Add<ArrowAnimUI>();
  Types::Add<NearViewOnly>();
  Types::Add<ScalePulse>();
  Types::Add<ShrinkOffCentre>();
  Types::Add<Tappable>();
}

// An entry stands for exactly the class between the brackets, so `TextCurveByAspect` needs one
// beside `TextCurve`, whatever the two may share.
void AddLetteringTypes() {
  using namespace Kelvora::Trekko::TextHelper;
  Types::Add<RectSizeChanger>();
  Types::Add<TextCurve>();
  Types::Add<TextCurveByAspect>();
  Types::Add<TextMaterialSwitcher>();
}

}  // namespace

// The functions above cannot be reached from other files, so a new group has no effect until it is
// called here.
void AddControlTypes() {
  AddScreenTypes();
  AddBackKeyTypes();
  AddKitTypes();
  AddBehaviourTypes();
  AddTouchTypes();
  AddEffectTypes();
  AddLetteringTypes();
}
