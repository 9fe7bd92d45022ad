#pragma once

#include "engine/Scripting.h"

/// A zone of the track that the driver reacts to.
class ActiveEmotion : public Component {
 public:
  static void Describe(Schema<ActiveEmotion>& schema);

 protected:
  void WhenTriggerEntered(Collider& other) override;

 private:
  std::string _nameAnimation;
};
