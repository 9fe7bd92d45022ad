#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Track.h"

namespace engine {

class DrawList;

/// A cut-out figure that plays animations on numbered tracks; a higher track overrides a lower one
/// where both have keys. `SkeletonAnimation` shows it in the world, `SkeletonGraphic` on a canvas.
/// An unknown animation, skin or slot throws a `ContentError`.
class Skeleton {
 public:
  virtual ~Skeleton() = default;

  const Ref<SkeletonData>& Data() const { return _data; }
  /// Starts afresh, in the plain skin and with nothing playing.
  void SetData(Ref<SkeletonData> data);
  bool HasAnimation(std::string_view name) const { return _data && _data->HasAnimation(name); }

  /// Replaces what the track plays and has queued.
  Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);

  /// Begins `delay` seconds after the start of the entry before it or, with no delay, when that one
  /// completes. On an unused track the delay counts from now.
  Ref<TrackEntry> QueueAnimation(int track, std::string_view name, bool loop, float delay = 0);

  /// Hands the track's bones and slots back to the tracks below, over `mix` seconds.
  Ref<TrackEntry> SetEmptyAnimation(int track, float mix = 0);

  /// Empty for an unused track.
  Ref<TrackEntry> Current(int track) const;

  /// For wired events: these set the animation on track 0.
  void Play(const std::string& name) { SetAnimation(0, name, false); }
  void Loop(const std::string& name) { SetAnimation(0, name, true); }

  /// The empty name is the plain skin.
  const std::string& Skin() const { return _skin; }
  void SetSkin(const std::string& name);

  /// Multiplies whatever the animations do to the slot.
  Color SlotColor(std::string_view slot) const;
  void SetSlotColor(std::string_view slot, Color color);
  void SetSlotAlpha(std::string_view slot, float alpha);
  void ResetSlots() { _slotColors.clear(); }

  /// The part that the slot shows now; empty for none.
  Ref<Sprite> SlotPicture(std::string_view slot) const;

  /// For the entries of all tracks, after their own listeners.
  Signal<TrackEntry&> Completed;
  Signal<TrackEntry&, const SkeletonEvent&> EventReached;

 protected:
  /// `skeleton`, `skin`, `animation` and `randomPhase`.
  template <class T>
  static void DescribeSkeleton(Schema<T>& schema) {
    schema.Field("skeleton", &Skeleton::_data);
    schema.Field("skin", &Skeleton::_skin);
    schema.Field("animation", &Skeleton::_startAnimation);
    schema.Field("randomPhase", &Skeleton::_randomPhase);
    schema.Shorthand("skeleton");
    schema.Check(&Skeleton::CheckNames);
    schema.Action("Play", &Skeleton::Play);
    schema.Action("Loop", &Skeleton::Loop);
    schema.Action("SetSkin", &Skeleton::SetSkin);
  }

  void PlayStartAnimation();

  /// Keeps the tracks running, every frame in between. `self` is the component.
  void StartAdvancing(const Object& self);
  static void StopAdvancing(const Object& self);

  /// Around the present pose, in pixels.
  Rect PoseBounds() const;
  void DrawPose(DrawList& list, Color color, float unitsPerPixel) const;

 private:
  /// A picture where the pose puts it.
  struct Piece {
    int slot = 0;
    Ref<Sprite> sprite;
    Affine placement;
    float alpha = 1;
  };

  void CheckNames() const;
  Ref<TrackEntry> Begin(int track, const Ref<TrackEntry>& entry);
  void Advance();
  void Announce(const Track::Notices& notices);
  const std::vector<Piece>& Pieces() const;
  Color SlotColor(int slot) const;

  Ref<SkeletonData> _data;
  std::string _skin;
  std::string _startAnimation;
  bool _randomPhase = false;
  std::map<int, Track> _tracks;
  std::map<int, Color> _slotColors;
  mutable std::vector<Piece> _pieces;  ///< Emptied by every change, and rebuilt when needed.
};

}  // namespace engine
