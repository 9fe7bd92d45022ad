#pragma once

#include "engine/Scripting.h"

namespace engine {
class Polyline;
}

/// Stands its object on a road, so that the content need only say how far along. The object's own
/// y counts from the road's.
class Roadside : public Component {
 public:
  static void Describe(Schema<Roadside>& schema);

 protected:
  void WhenCreated() override;

 private:
  Ref<Polyline> _road;
};
