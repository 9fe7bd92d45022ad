#pragma once

#include <string>

#include "engine/Scripting.h"

/// A sample that logs a scene's name whenever it is enabled.
class TestOpenScene : public Component {
 public:
  static void Describe(Schema<TestOpenScene>& schema);

 protected:
  void WhenEnabled() override;

 private:
  std::string _nameScene;
};
