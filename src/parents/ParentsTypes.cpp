/*
 * Registers the types of the parents' area with the content system, one Types::Add call for each,
 * grouped by subject. The groups are helpers in the unnamed namespace, so AddParentsTypes is the
 * only way to reach them from outside. The using-directives for the two ForParents namespaces
 * serve all groups, while narrower ones stay inside the helper that needs them.
 */
#include "parents/ParentsTypes.h"

#include "engine/content/Types.h"
#include "parents/area/ForParentsController.h"
#include "parents/area/ParentalMetaRequester.h"
#include "parents/gate/ButtonController.h"
#include "parents/gate/MathController.h"
#include "parents/gate/ParentalGateMath.h"
#include "parents/gate/ParetalGateTitle.h"
#include "parents/layout/CanvasAdjuster.h"
#include "parents/layout/DropDownBehaviour.h"
#include "parents/layout/GridAdjusters.h"
#include "parents/layout/MenuAdjuster.h"
#include "parents/layout/MenuItemAdjuster.h"
#include "parents/layout/OrientationToggleBehaviour.h"
#include "parents/layout/RowAdjusters.h"
#include "parents/layout/TwoOneColumnsAdjuster.h"
#include "parents/links/LinkOpenerOld.h"
#include "parents/links/LinkOpenerText.h"
#include "parents/pages/AboutUsFiller.h"
#include "parents/pages/DownloadsContent.h"
#include "parents/pages/DownloadsFiller.h"
#include "parents/pages/FaqFiller.h"
#include "parents/pages/HomeFiller.h"
#include "parents/pages/ProductsContent.h"
#include "parents/pages/SettingsController.h"
#include "parents/seasonal/ThematicPopUp.h"
#include "parents/seasonal/ThemeChecker.h"

namespace {

using namespace KelvoraUtils::KXToolkitAppIntegration::ForParents;
using namespace KelvoraUtils::KXToolkitUtilities::ForParents;

void AddGateTypes() {
  using namespace ParentalGateMathUtils;
  Types::Add<ButtonController>();
  Types::Add<MathController>();
  Types::Add<ParentalGateMath>();
  Types::Add<ParetalGateTitle>();
}

void AddLinkTypes() {
  // No header of this name is included above, so the declaration arrives through another one.
  // Check for such types before removing an include that looks unused.
  Types::Add<LinkOpener>();
  Types::Add<LinkOpenerOld>();
  Types::Add<LinkOpenerText>();
}

void AddAreaTypes() {
  Types::Add<ForParentsController>();
  // Declared by way of ForParentsController.h, which includes the settings' header.
  Types::Add<ForParentsSettings>();
  Types::Add<ImageData>();
  Types::Add<PageData>();
  Types::Add<ParentalMetaRequester>();
}

void AddLayoutTypes() {
  Types::Add<CalloutAdjuster>();
  Types::Add<CanvasAdjuster>();
  Types::Add<ColumnAdjuster>();
  Types::Add<DropDownBehaviour>();
  Types::Add<FlexibleGrid3in1Adjuster>();
  Types::Add<FooterAdjuster>();
  Types::Add<Grid2in1Adjuster>();
  Types::Add<MenuAdjuster>();
  Types::Add<MenuItemAdjuster>();
  Types::Add<OrientationToggleBehaviour>();
  Types::Add<TwoOneColumnsAdjuster>();
}

// Pages is itself found through the directives at the top, being nested in a ForParents namespace.
void AddPageTypes() {
  using namespace Pages;
  Types::Add<AboutUsFiller>();
  Types::Add<DownloadsContent>();
  Types::Add<DownloadsController>();
  Types::Add<DownloadsFiller>();
  Types::Add<FaqContent>();
  Types::Add<FaqFiller>();
  Types::Add<HomeContent>();
  Types::Add<HomeFiller>();
  Types::Add<PageSetup>();
  Types::Add<ProductsContent>();
  Types::Add<SettingsController>();
}

void AddSeasonalTypes() {
  using namespace Kelvora::core_utils::ThematicPopUp;
  Types::Add<ThematicEventSettings>();
  // This names the class, not the namespace of the same name: the directive above brings in the
  // namespace's members, not the namespace itself.
  Types::Add<ThematicPopUp>();
  Types::Add<ThematicPopUpLocalization>();
  Types::Add<ThemeChecker>();
}

}  // namespace

// A new group has to be called here as well, or its types stay unregistered.
void AddParentsTypes() {
  AddGateTypes();
  AddLinkTypes();
  AddAreaTypes();
  AddLayoutTypes();
  AddPageTypes();
  AddSeasonalTypes();
}
