#pragma once

#include "engine/core/Signal.h"

namespace Kelvora::Trekko::Structure::Pool {

/// A component whose object is used again and again.
class IPoolable {
 public:
  virtual ~IPoolable() = default;

  /// The pool is handing it out.
  virtual void Spawn() = 0;
  /// Raises `OnReturn`, on which the pool takes it back.
  virtual void ReturnToPool() = 0;

  engine::Signal<> OnReturn;
};

}  // namespace Kelvora::Trekko::Structure::Pool

using Kelvora::Trekko::Structure::Pool::IPoolable;
