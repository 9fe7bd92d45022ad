/*
 * Gives the analytics calls a fixed vocabulary, which the sending code turns into text with
 * `EnumName`. Renaming a member therefore still compiles but changes what the analytics receives.
 */
#pragma once

namespace Kelvora::Analytics {

// The members' names are the texts that are sent.

enum class EventType {
  session_begin,
  session_stop,
  lvl_start,
  lvl_complete,
  lvl_failed,
  lvl_left,
  transport_chosen,
  mini_game_start,
  mini_game_left,
  mini_game_complete,
  location_open,
  location_left,
  open_scene,
  close_scene,
  progress_lvl,
  progress_postcard,
};

enum class ParamType {
  pack_id,
  last_session_interval,
  duration,
  lvl_id,
  transport_id,
  transport_type,
  skin_id,
  scene_id,
  prev_scene_id,
  lvl_opened,
  lvl_finished,
  total_lvl,
  postcards_finished,
  total_postcards,
};

// `ab_` is a prefix and not a whole name: for an experiment key "colour" the property is
// "ab_colour".
enum class UserPropertyType { analytics_version, is_first_open, ab_, version_build_number };

enum class EventContext { none };
enum class EventObjectType { none };
enum class EventObjectID { none };

}  // namespace Kelvora::Analytics
