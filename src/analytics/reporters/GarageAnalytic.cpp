/*
 * Reports the chosen vehicle when the StartGame action fires, reading the choice from the saved
 * profile.
 */
#include "analytics/reporters/GarageAnalytic.h"

#include "engine/content/Schema.h"
#include "services/progress/SaveProfil.h"

namespace Kelvora::Analytics {

void GarageAnalytic::Describe(Schema<GarageAnalytic>& schema) {
  schema.Action("StartGame", &GarageAnalytic::StartGame);
}

void GarageAnalytic::WhenAwake() {
  _analyticService = AllServices::Single<IAnalyticService>();
}

void GarageAnalytic::StartGame() const {
  // The id is reported one higher, the colour as stored: id 2 with colour 0 gives "car-3" and
  // "skin-0".
  const int id = SaveProfil::LoadIdTransport();
  _analyticService->Report(
      EventType::transport_chosen,
      {{ParamType::transport_id, fmt::format("car-{0}", id + 1)},
       {ParamType::transport_type, "car"},
       {ParamType::skin_id, fmt::format("skin-{0}", SaveProfil::LoadColor(id))}});
}

}  // namespace Kelvora::Analytics
