/*
 * Runs the stops of a level from two tables, one for arriving at a stop and one for leaving it,
 * both keyed by level and the shared `arrowcount`. Entering a "Point" trigger freezes vehicle and
 * cart and shows the stop's scene. After `seconds_at_stop`, either `wait1` undoes the freeze and
 * moves the count on, or `wait` ends the level. Because the count picks both rows, it must not
 * change between arrival and release.
 */
#include "game/missions/fruit_stops.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

using Arrival = collectfruits::Arrival;
using Release = collectfruits::Release;

constexpr int any = -1;

// Level 5 shows how the tables interlock: at count 0 the stop shows slot 3, its release swaps
// slots 3 and 6 for slot 4 and sets the count to 1, and at count 1 the next stop shows slot 5 and
// wins.
constexpr Arrival arrivals[] = {
    {2, any, 0, true},  {3, any, 1, true},  {4, any, 2, true},  {5, 0, 3, false},  {5, 1, 5, true},
    {6, 0, 7, false},   {6, 1, 10, true},   {7, 0, 11, false},  {7, 1, 14, false}, {7, 2, 17, false},
    {7, 3, 20, true},   {8, 0, 41, false},  {8, 1, 43, false},  {8, 2, 45, false}, {8, 3, 47, true},
    {9, 0, 21, false},  {9, 1, 24, false},  {9, 2, 27, false},  {9, 3, 30, true},  {10, 0, 31, false},
    {10, 1, 34, false}, {10, 2, 36, false}, {10, 3, 38, false}, {10, 4, 40, true},
};

constexpr Release releases[] = {
    {5, any, {3, 6}, {4}, 1},   {6, any, {7, 8}, {9}, 1},   {7, 0, {11}, {12, 13}, 1},  {7, 1, {14}, {15, 16}, 2},
    {7, 2, {17}, {18, 19}, 3},  {8, 0, {41}, {42}, 1},      {8, 1, {43, 23}, {44}, 2},  {8, 2, {45, 25}, {46}, 3},
    {9, 0, {21, 23}, {22}, 1},  {9, 1, {24, 25}, {26}, 2},  {9, 2, {27, 28}, {29}, 3},  {10, 0, {31}, {32, 33}, 1},
    {10, 1, {34, 23}, {35}, 2}, {10, 2, {36, 25}, {37}, 3}, {10, 3, {38, 28}, {39}, 4},
};

template <class Row, size_t n>
const Row* row_at(const Row (&table)[n], int level, int arrowcount) {
  return row_where(table, [=](const Row& row) {
    return row.level == level && (row.arrowcount == any || row.arrowcount == arrowcount);
  });
}

void show_controls(const Slots& controls, bool shown) {
  controls.set_scale(collectfruits::large_controls, shown ? collectfruits::large_scale : 0);
  controls.set_scale(collectfruits::small_controls, shown ? 1 : 0);
  for (const int slot : collectfruits::switched_controls) controls[slot]->set_active(shown);
}

}  // namespace

const Arrival* collectfruits::arrival_at(int level, int arrowcount) { return row_at(arrivals, level, arrowcount); }
const Release* collectfruits::release_at(int level, int arrowcount) { return row_at(releases, level, arrowcount); }

// Relies on one arrival row per stop: level 7 gives 4, levels 2 to 4 give 1 and level 1 gives 0.
int collectfruits::stops_of(int level) {
  return int(
      std::count_if(std::begin(arrivals), std::end(arrivals), [=](const Arrival& row) { return row.level == level; }));
}

void collectfruits::on_trigger_enter(Collider& other) {
  if (other.tag() != "Point") return;
  // A stop that the level has no row for would hold the vehicle for good, with nothing to free it.
  const Arrival* row = arrival_at(current_level(), state().arrowcount);
  if (!row) return warn("{} is no stop of level {} after {} stops", other.name(), current_level(), state().arrowcount);
  audio_listener().pause = true;
  hold_body(object());
  hold_body(*cart);
  // The trigger goes at once, so the same stop cannot be entered again after the release, when the
  // count would pick the next row.
  other.object().destroy();
  show_controls(controls, false);
  hud::show(false);

  state().b_IsTimeEnable = false;
  // The win is recorded on arrival, but the level ends only when `wait` runs, with vehicle and
  // cart still held.
  if (row->last) state().gamewin = true;
  points[row->shown]->set_active(true);
  call_after(seconds_at_stop, row->last ? &collectfruits::wait : &collectfruits::wait1);
}

void collectfruits::wait1() {
  if (const Release* row = release_at(current_level(), state().arrowcount)) {
    points.switch_off(row->off);
    points.switch_on(row->on);
    state().arrowcount = row->next;
  }
  release_body(object());
  release_body(*cart);
  show_controls(controls, true);
  hud::show(true);
  state().b_IsTimeEnable = true;
  audio_listener().pause = false;
}

void collectfruits::wait() { end_level(); }

}  // namespace game
