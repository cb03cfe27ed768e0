/*
 * Places a load through a chain of one-second tweens, each of which names the message that starts
 * the next step. A drag slides the load along the row's axis, `tavrin1` lowers it, and `ending`
 * gives the vehicle back and advances the course; the carried load goes from `tavrin1` through
 * `onepoint` to `ending` instead. Each step finds its row again from the current level and
 * `point`, so `point` must stay as it is until `ending` moves it.
 */
#include "game/missions/load_placement.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/core/level_steps.h"
#include "game/scenery/pulsing_markers.h"

namespace game {
namespace {

using Row = Drag2::Row;
using enum Drag2::Axis;

// Except at level 1, where `point` is left alone, each row moves to the next point, and a level's
// last row keeps its own point and opens stretch 9. The count after a placement is the point plus
// 1 in levels 1 to 4 and the point plus 3 from level 5 on, so level 8 point 2 gives 5.
constexpr Row rows[] = {
    {1, 0, x, -345.65f, 0.55f, 1, Drag2::unchanged, 9},  //
    {2, 0, z, -64, 0.67f, 1, 1, 10},
    {2, 1, x, -356, 0.55f, 2, 1, 9},  //
    {3, 0, x, -345.65f, 0.67f, 1, 1, 10},
    {3, 1, z, -66.2f, 0.568f, 2, 2, 11},  //
    {3, 2, z, -64.04f, 0.715f, 3, 3, 11},
    {3, 3, x, -356, 0.55f, 4, 3, 9},  //
    {4, 0, z, -66.1f, 0.69f, 1, 1, 10},
    {4, 1, x, -344.32f, 0.6f, 2, 2, 10},  //
    {4, 2, x, -345.65f, 0.55f, 3, 3, 11},
    {4, 3, z, -64, 0.67f, 4, 4, 11},  //
    {4, 4, z, -66.2f, 0.568f, 5, 5, 12},
    {4, 5, x, -360.45f, 0.675f, 6, 5, 9},  //
    {5, 0, z, -66.25f, 0.515f, 3, 1, 10},
    {5, 1, z, -49.72f, 0.54f, 4, 1, 9},  //
    {6, 0, z, -66.2f, 0.568f, 3, 1, 13},
    {6, 1, x, -359.23f, 0.656f, 4, 2, 13},  //
    {6, 2, z, -64.032f, 0.67f, 5, 2, 9},    //
    {7, 0, x, -345.65f, 0.67f, 3, 1, 12},
    {7, 1, x, -342.27f, 0.568f, 4, 2, 12},  //
    {7, 2, z, -64, 0.67f, 5, 3, 12},
    {7, 3, x, -343.675f, 0.7f, 6, 3, 9},  //
    {8, 0, z, -66.25f, 0.515f, 3, 1, 11},
    {8, 1, x, -359.23f, 0.656f, 4, 2, 14},  //
    {8, 2, x, -341.294f, 0.68f, 5, 3, 11},
    {8, 3, x, -358.31f, 0.67f, 6, 4, 11},  //
    {8, 4, x, -349.904f, 0.6f, 7, 4, 9},   //
    {9, 0, x, -346.32f, 0.67f, 3, 1, 13},
    {9, 1, x, -357.245f, 0.65f, 4, 2, 13},  //
    {9, 2, x, -357.12f, 0.65f, 5, 3, 13},
    {9, 3, x, -346.39f, 0.67f, 6, 4, 13},  //
    {9, 4, x, -360.45f, 0.675f, 7, 5, 11},
    {9, 5, x, -349.86f, 0.67f, 8, 5, 9},  //
    {10, 0, x, -352.7f, 0.67f, 3, 1, 13},
    {10, 1, x, -359.2f, 0.65f, 4, 2, 13},  //
    {10, 2, x, -343.35f, 0.65f, 5, 3, 13},
    {10, 3, x, -354.09f, 0.67f, 6, 4, 13},  //
    {10, 4, x, -352.71f, 0.675f, 7, 5, 13},
    {10, 5, z, -63.87f, 0.67f, 8, 6, 13},   //
    {10, 6, x, -347.028f, 0.67f, 9, 6, 9},  //
    {11, 0, x, -347.12f, 0.67f, 3, 1, 13},
    {11, 1, z, -49.66f, 0.65f, 4, 2, 13},  //
    {11, 2, x, -360.408f, 0.65f, 5, 3, 13},
    {11, 3, x, -351.464f, 0.67f, 6, 4, 13},  //
    {11, 4, z, -49.67f, 0.675f, 7, 5, 13},
    {11, 5, x, -350.587f, 0.67f, 8, 6, 13},  //
    {11, 6, x, -354.236f, 0.67f, 9, 7, 13},
    {11, 7, x, -349.265f, 0.67f, 10, 7, 9},  //
    {12, 0, x, -349.15f, 0.67f, 3, 1, 14},
    {12, 1, x, -345.755f, 0.65f, 4, 2, 14},  //
    {12, 2, z, -64, 0.65f, 5, 3, 12},
    {12, 3, x, -356.059f, 0.67f, 6, 4, 14},  //
    {12, 4, x, -355.116f, 0.675f, 7, 5, 14},
    {12, 5, x, -347.028f, 0.67f, 8, 6, 13},  //
    {12, 6, y, 1.196f, 0.67f, 9, 7, 14},
    {12, 7, z, -64.04f, 0.67f, 10, 8, 12},  //
    {12, 8, x, -351.48f, 0.67f, 11, 9, 14},
    {12, 9, x, -355.027f, 0.67f, 12, 9, 9},
};

/// Every move of the load takes this long, in seconds.
constexpr float move_seconds = 1;

bool is_carried(int level, int point) { return level == Drag2::carried_level && point == Drag2::carried_point; }

// Sets a target for the chosen axis only; the conditional picks which of the three members is
// assigned.
Tween load_move(Drag2::Axis axis, float to, Ease ease, Message done) {
  Tween move{.time = move_seconds, .ease = ease, .on_complete = done};
  (axis == x ? move.x : axis == y ? move.y : move.z) = to;
  return move;
}

}  // namespace

const Row* Drag2::row_for(int level, int point) {
  // The table has a single level 1 row, under point 0, so whatever `point` holds there is mapped
  // onto it.
  if (level == 1) point = 0;
  return row_where(rows, [=](const Row& row) { return row.level == level && row.point == point; });
}

// The names must match the strings given to `load_move`, or the chain stops halfway with the
// vehicle still held.
Drag2::Drag2() {
  listen("tavrin1", &Drag2::tavrin1);
  listen("onepoint", &Drag2::onepoint);
  listen("ending", &Drag2::ending);
}

// The finger's path plays no part: any drag on the handle places the load.
void Drag2::on_pointer_drag(Vec2 /*position*/) {
  const Row* row = row_for(current_level(), state().point);
  if (!state().pointstop || !row) return;
  // Keeps one placement from being started twice: drags can go on arriving while the load moves,
  // and `pointstop` stays true until `ending`.
  object().get<Collider>().set_enabled(false);
  object().get<AudioSource>().play();
  tween::move_to(*card, load_move(row->axis, row->slide_to, Ease::easeOutBounce, {object(), "tavrin1"}));
}

void Drag2::tavrin1() {
  const Row* row = row_for(current_level(), state().point);
  if (!row) return;
  if (is_carried(row->level, row->point)) {
    // At level 12 point 6 the first tween was the lift, to y 1.196, so this one goes along z to
    // -77 and `onepoint` then brings the load down to 0.67. The row's own `lower_to` is not read
    // on this path.
    tween::move_to(*card, load_move(z, carried_to_z, Ease::easeInBounce, {object(), "onepoint"}));
  } else {
    tween::move_to(*card, load_move(y, row->lower_to, Ease::easeInBounce, {object(), "ending"}));
  }
}

void Drag2::onepoint() {
  if (state().point != carried_point) return;
  tween::move_to(*card, load_move(y, carried_down_to, Ease::easeInBounce, {object(), "ending"}));
}

// Reached 2 seconds after the drag, or 3 for the carried load. The controls and the vehicle are
// given back before the row is looked up, so they return even if there is none.
void Drag2::ending() {
  debug_log("");
  controls.switch_on({0, 2});
  controls.set_scale(restored_controls, 1);
  release_body(*controls[held_vehicle]);
  controls.switch_on({8});
  controls.switch_off({1});
  state().pointstop = false;

  // Has to be read before `point` is advanced below, since afterwards the lookup would give the
  // next placement. At level 4 point 2 it sets the count to 3 and the point to 3, starts the
  // marker on `honey` and opens stretch 11.
  const Row* row = row_for(current_level(), state().point);
  if (!row) return;
  const bool carried = is_carried(row->level, row->point);
  const bool starts_marker = row->level == 4 && row->point == 2;
  state().arrowcount = row->arrowcount_after;
  if (row->point_after != unchanged) state().point = row->point_after;
  if (starts_marker) honey->get<scale>().set_enabled(true);
  controls[row->stretch]->set_active(true);
  if (carried) obj[0]->set_active(true);
  remove();
}

}  // namespace game
