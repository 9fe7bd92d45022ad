#pragma once

#include "services/RouteTable.h"

namespace servers {

/// Judges each event of a batch, which comes one event to a line or as an array. It keeps none.
void AddEventService(RouteTable& routes);

/// Deals the variants "a" and "b" in turn, and accepts their confirmations.
void AddExperimentService(RouteTable& routes);

/// Accepts an install's attribution token.
void AddAttributionService(RouteTable& routes);

}  // namespace servers
