#pragma once

#include <ostream>

#include "engine/storage/Json.h"

/// What the running app holds. Two that are taken at the same place differ only if something leaks.
struct Census {
  int objects = 0;
  int coroutines = 0;
  int tweens = 0;
  int assets = 0;
  int assetHandles = 0;

  static Census Take();

  engine::Json ToJson() const;
  bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Census& census);
