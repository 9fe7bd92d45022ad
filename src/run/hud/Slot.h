#pragma once

#include <vector>

#include "engine/Scripting.h"

namespace engine {
class Image;
}

/// Hands the pictures of a level's slots to the progress bar.
class Slot : public Component {
 public:
  static void Describe(Schema<Slot>& schema);

 protected:
  void WhenStarted() override;

 private:
  std::vector<Ref<Image>> _items;
};

/// Gives its image the world's panel, and puts the level's slots on it.
class SlotLoader : public Component {
 protected:
  void WhenStarted() override { LoadAsync(DestroyToken()); }

 private:
  Task<> LoadAsync(CancellationToken token);
};
