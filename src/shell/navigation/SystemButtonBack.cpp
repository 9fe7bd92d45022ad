#include "shell/navigation/SystemButtonBack.h"

#include "engine/content/Scenes.h"
#include "engine/content/Schema.h"
#include "foundations/back/EscapeButtonClickHandler.h"
#include "foundations/back/QuitGamePopup.h"
#include "foundations/curtains/Curtain.h"
#include "parents/gate/ParentalGateMath.h"

void SystemButtonBack::Describe(Schema<SystemButtonBack>& schema) {
  schema.Field("OnBack", &SystemButtonBack::OnBack);
  schema.Field("_quitPopup", &SystemButtonBack::_quitPopup);
  schema.Field("_disableObj", &SystemButtonBack::_disableObj);
  schema.Action("Back", &SystemButtonBack::Back);
  schema.Action("TryShowQuitPopup", &SystemButtonBack::TryShowQuitPopup);
}

void SystemButtonBack::WhenAwake() {
  _monoBehProvider = AllServices::Single<IComponentProvider>();
}

void SystemButtonBack::WhenEnabled() {
  _monoBehProvider->onEscapePressed.Subscribe(this, &SystemButtonBack::Back);
  EscapeButtonClickHandler::Subscribe(this, &SystemButtonBack::TryShowQuitPopup);
}

void SystemButtonBack::WhenDisabled() {
  EscapeButtonClickHandler::Unsubscribe(this);
  // The host may be the first to go when the app quits.
  if (_monoBehProvider) {
    _monoBehProvider->onEscapePressed.Unsubscribe(this);
  }
}

void SystemButtonBack::Back() {
  if (IsSomethingBlockBackButton()) {
    return;
  }
  if (_disableObj) {
    Owner().SetActive(false);
  }
  OnBack.Emit();
}

void SystemButtonBack::TryShowQuitPopup() const {
  if (_quitPopup && !IsSomethingBlockBackButton()) {
    _quitPopup->ShowPopup();
  }
}

bool SystemButtonBack::IsSomethingBlockBackButton() const {
  if (ParentalGateMath::IsShown()) {
    return true;
  }
  if (_quitPopup && _quitPopup->IsPopupShowed()) {
    return true;
  }
  // Going back behind the blinds would lead to a scene that never opens them, and during a fade to
  // a second change that cuts in full view.
  return Curtain::AnyChangeUnderWay() || Scenes::ActiveName() == "ForParents";
}
