#pragma once

#include <memory>

#include "engine/physics/WheelJoint.h"

class b2WheelJoint;

namespace engine {

class SimulatedBody;

/// Keeps the solver's joint true to a `WheelJoint`.
class SimulatedJoint {
 public:
  explicit SimulatedJoint(WheelJoint& source) : _source(source) {}
  SimulatedJoint(const SimulatedJoint&) = delete;
  SimulatedJoint& operator=(const SimulatedJoint&) = delete;
  ~SimulatedJoint() { Unbuild(); }

  WheelJoint& Source() const { return *_source; }

  /// Joins these two and sets the motor. While either is missing there is no joint.
  void Fit(std::shared_ptr<SimulatedBody> chassis, std::shared_ptr<SimulatedBody> wheel);

 private:
  void Build();
  void Unbuild();

  Ref<WheelJoint> _source;
  std::shared_ptr<SimulatedBody> _chassis;
  std::shared_ptr<SimulatedBody> _wheel;
  b2WheelJoint* _native = nullptr;
  Vec2 _anchor;
};

}  // namespace engine
