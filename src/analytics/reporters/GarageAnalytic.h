#pragma once

#include "analytics/events/IAnalyticService.h"
#include "engine/Scripting.h"

namespace Kelvora::Analytics {

/// Reports the vehicle and the colour that the child drives off with.
class GarageAnalytic : public Component {
 public:
  static void Describe(Schema<GarageAnalytic>& schema);

  void StartGame() const;

 protected:
  void WhenAwake() override;

 private:
  Ref<IAnalyticService> _analyticService;
};

}  // namespace Kelvora::Analytics
