#pragma once

#include "engine/Scripting.h"

/// Gives the renderer of its object a place among the sprites.
class MeshRendererSorting : public Component {
 public:
  static void Describe(Schema<MeshRendererSorting>& schema);

 protected:
  void WhenStarted() override;

 private:
  int _orderInLayer = 0;
};
