#pragma once

#include "engine/storage/Json.h"

/// Prints the child's progress as lines of JSON, for a script that kills the game and compares:
/// at every change, and ten times a second so that the time of death is known.
class ProgressJournal {
 public:
  /// After every frame. While a change is on its way to the disk it holds the game to real time.
  void Note();

 private:
  engine::Json _progress;
  int _frames = 0;
  int _frameOfChange = 0;
};
