#pragma once

#include "services/states/StateContext.h"

class ScrollView;

/// Keeps the shell in the garage's state while its scene lasts, and hands that state the carousel.
class GarageContext : public StateContext<GarageContext, GameStateType::Garage> {
 public:
  static void Describe(Schema<GarageContext>& schema);

  Ref<::ScrollView> ScrollView;
};
