#pragma once

#include <vector>

#include "engine/Scripting.h"

class Dragging;
class EndMission;

/// One thing that a child could rightly do just now in a drag-and-drop game: carry the item to the
/// target or, where the item is not carried, tap it.
struct RightMove {
  Ref<Dragging> item;
  Ref<Collider> target;

  bool IsCarried() const;
};

/// The middle of a collider's outline, in the world.
Vec2 MiddleOf(const Collider& collider);
/// Where a finger takes hold of the item.
Vec2 GripOf(const Dragging& item);
/// At rest where it belongs, in view, and free to be picked up.
bool IsReady(const Dragging& item);

/// Every right move of the game's items that are ready. Where an item's target is part of another
/// item, that one is a tool, and the move takes the tool to the item.
std::vector<RightMove> RightMoves(const EndMission& game);
