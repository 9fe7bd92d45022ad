#include "parents/ParentsTypes.h"

#include "engine/content/Types.h"
#include "parents/gate/ButtonController.h"
#include "parents/gate/MathController.h"
#include "parents/gate/ParentalGateMath.h"
#include "parents/gate/ParetalGateTitle.h"
#include "parents/links/LinkOpenerOld.h"
#include "parents/links/LinkOpenerText.h"

namespace {

void AddGateTypes() {
  using namespace ParentalGateMathUtils;
  Types::Add<ButtonController>();
  Types::Add<MathController>();
  Types::Add<ParentalGateMath>();
  Types::Add<ParetalGateTitle>();
}

void AddLinkTypes() {
  Types::Add<LinkOpener>();
  Types::Add<LinkOpenerOld>();
  Types::Add<LinkOpenerText>();
}

}  // namespace

void AddParentsTypes() {
  AddGateTypes();
  AddLinkTypes();
}
