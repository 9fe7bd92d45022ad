/*
 * Registers the interface's component types with Types, one line for each. Registration is a plain
 * function that has to be called before content naming these types is read.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/Types.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/InputModule.h"
#include "engine/ui/layout/AspectFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/SafeAreaFitter.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/widgets/Rays.h"
#include "engine/ui/widgets/ScrollArea.h"
#include "engine/ui/widgets/Slider.h"

namespace engine {

// A new component needs a line here before content can name it, and its header above, since its
// type is a template argument. After the first line the types stand in alphabetical order, which
// makes a gap easy to spot.
void AddUiTypes() {
  // This one is given its name by hand, so content refers to it as Rect; the others leave the name
  // to Types::Add.
  Types::Add<RectTransform>("Rect");
  Types::Add<AspectFitter>();
  Types::Add<Button>();
  Types::Add<Canvas>();
  Types::Add<CanvasGroup>();
  Types::Add<CanvasScaler>();
  Types::Add<EventSystem>();
  Types::Add<Graphic>();
  Types::Add<GraphicRaycaster>();
  Types::Add<GridLayout>();
  Types::Add<HorizontalLayout>();
  Types::Add<Image>();
  Types::Add<InputModule>();
  Types::Add<InputSource>();
  Types::Add<LayoutElement>();
  Types::Add<Mask>();
  Types::Add<RawImage>();
  Types::Add<Rays>();
  Types::Add<SafeAreaFitter>();
  Types::Add<ScrollArea>();
  Types::Add<SizeFitter>();
  Types::Add<Slider>();
  Types::Add<VerticalLayout>();
}

}  // namespace engine
