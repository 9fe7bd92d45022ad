#pragma once

#include "services/states/StateChanger.h"

class ScrollView;

/// Keeps the shell in the garage's state while its scene lasts, and hands that state the carousel.
class GarageContext : public Component, public IService {
 public:
  static void Describe(Schema<GarageContext>& schema);

  Ref<::ScrollView> ScrollView;

 protected:
  void WhenStarted() override;
  void WhenDestroyed() override;

 private:
  Ref<StateChanger> _stateChanger;
};
