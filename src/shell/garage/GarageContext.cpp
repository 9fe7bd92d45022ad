#include "shell/garage/GarageContext.h"

#include "engine/content/Schema.h"
#include "shell/garage/ScrollView.h"

void GarageContext::Describe(Schema<GarageContext>& schema) {
  schema.Field("ScrollView", &GarageContext::ScrollView);
}

void GarageContext::WhenStarted() {
  AllServices::RegisterSingle<GarageContext>(this);
  _stateChanger = AllServices::Single<StateChanger>();
  _stateChanger->ChangeState(GameStateType::Garage);
}

void GarageContext::WhenDestroyed() {
  AllServices::Unregister<GarageContext>();
  if (_stateChanger) {
    _stateChanger->ChangeState(GameStateType::Common);
  }
}
