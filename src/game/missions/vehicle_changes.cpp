/*
 * Carries the walker into a level's vehicles and back out, stage by stage. A button press switches
 * the controls and starts a fade; hand_over() and fade_ended() then swap cameras, markers and the
 * remaining controls. Both classes look up the row for the current level and `count`.
 * CarOut::personon() is what raises `count`, so code that runs before it sees the stage being
 * left, and code after it the next one. `state().i` carries the steering choice between the two
 * classes.
 */
#include "game/missions/vehicle_changes.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

// Level 8 at count 3, for example, swaps `poinst` 12 for 13, frees cars[2] under camer[1], and on
// leaving puts the walker at control[20].
constexpr VehicleStage vehicle_stages[] = {
    {2, 1, 0, 0, 12, 0},  {2, 2, 2, 1, 14, 1},  //
    {4, 4, 4, 0, 12, 0},  {4, 5, 6, 1, 14, 1},  //
    {5, 1, 0, 0, 12, 0},  {5, 2, 2, 1, 14, 1},  //
    {8, 1, 8, 0, 12, 0},  {8, 2, 10, 1, 14, 1}, {8, 3, 12, 2, 20, 3},
    {8, 4, 14, 3, 21, 4}, {9, 1, 16, 0, 12, 0}, {9, 2, 18, 1, 14, 1},
};

/// The stages that leaving a parked vehicle moves between.
struct Advance {
  int level, lowest, highest;
  bool from_any_stage;
};
// Level 8 goes 1, 2, 3, 4 and then stays: at 4 the clamp gives 4, which is not 4 + 1. A `true` row
// jumps from whatever count it finds, so level 4 lands on 5. Every level in `vehicle_stages` needs
// a row here, because personon() dereferences the lookup without a null test.
constexpr Advance advances[] = {{2, 2, 2, true}, {4, 5, 5, true}, {5, 2, 3, false}, {8, 2, 4, false}, {9, 2, 3, false}};

bool level_has_vehicle_stages() { return row_for_level(vehicle_stages) != nullptr; }

}  // namespace

const VehicleStage* VehicleStage::at(int level, int count) { return row_for_stage(vehicle_stages, level, count); }

void CarEnter::on_trigger_stay(Collider& other) {
  if (other.tag() != "Collect") return;
  point = other.object();
  offer_button(*carbtn, true);
}

void CarEnter::on_trigger_exit(Collider& other) {
  if (other.tag() == "Collect") offer_button(*carbtn, false);
}

void CarEnter::carinbutton() {
  state().carin = true;
  carbtn->set_active(false);
  point->set_active(false);
  personoff();
  fade_unless_level_is_over();
}

void CarEnter::personoff() {
  control.switch_off(walking_controls);
  hud::show_pause(false);
}

void CarEnter::hand_over() {
  // Depends on the level alone, so the driving controls come on even at a count that has no row.
  if (level_has_vehicle_stages()) caron();
  const VehicleStage* stage = row_for_stage(vehicle_stages);
  if (!stage) return;
  poinst[stage->enter_marker]->set_active(false);
  poinst[stage->enter_marker + 1]->set_active(true);
  camera_of(stage->vehicle)->set_active(true);
  free_vehicle(*cars[stage->vehicle]);
  // The first vehicle has no predecessor to clear away, and the indices below would be negative.
  if (stage->vehicle == 0) return;
  camera_of(stage->vehicle - 1)->set_active(false);
  cars[stage->vehicle - 1]->destroy();
  state().i = arrow_steering;
}

void CarEnter::caron() {
  const bool arrows = state().i == arrow_steering;
  const SlotSet steering = arrows ? SlotSet{left_arrow, right_arrow} : SlotSet{wheel};
  debug_log("{}", arrows ? "aa" : "bb");
  control.set_scale(SlotSet{brake, throttle} + steering, 1);
  control.switch_on(SlotSet{vehicle_view, dashboard} + steering);
  control[arrows_sign]->set_active(arrows);
  control[wheel_sign]->set_active(!arrows);
  hud::show_pause(true);
}

void CarEnter::fade_ended() {
  object().set_active(false);
  control[walking_camera]->set_active(false);
}

void CarOut::caroutbutton() {
  state().carin = false;
  // Must run before `i` is reset: caroff() scales away the steering in use, and would miss the
  // wheel if `i` already said arrows.
  caroff();
  if (level_has_vehicle_stages()) state().i = arrow_steering;
  if (const VehicleStage* stage = row_for_stage(vehicle_stages)) {
    control[walker]->set_position(control[stage->exit_spot]->position());
  }
  control.switch_on({walker, walking_camera});
  control[vehicle_view]->set_active(false);
  hud::show_pause(false);
  fade_unless_level_is_over();
}

void CarOut::caroff() {
  const SlotSet steering = state().i == arrow_steering ? SlotSet{left_arrow, right_arrow} : SlotSet{wheel};
  control.set_scale(SlotSet{brake, throttle} + steering, 0);
  control[dashboard]->set_active(false);
}

void CarOut::hand_over() {
  if (level_has_vehicle_stages()) personon();
}

void CarOut::personon() {
  control.switch_on(walking_controls);
  hud::show_pause(true);
  // Only the first parking since the flag was set moves the level on; getting out again leaves
  // `count` alone.
  if (!std::exchange(state().firsttimeparking, false)) return;
  debug_log("{}", state().count);
  const Advance& advance = *row_for_level(advances);
  const int next = std::clamp(state().count + 1, advance.lowest, advance.highest);
  if (advance.from_any_stage || next == state().count + 1) state().count = next;
  state().i = arrow_steering;
}

void CarOut::fade_ended() {
  // With `count` already advanced, this row is the next vehicle's. Level 5 at count 3 has none and
  // starts the second part instead.
  const VehicleStage* stage = row_for_stage(vehicle_stages);
  const bool second_part_is_due = current_level() == 5 && state().count == 3;
  if (stage) poinst[stage->leave_marker]->set_active(true);
  if (second_part_is_due) begin_second_part();
  if (stage || second_part_is_due) debug_log("{}", state().count);
  caroutbtn->set_active(false);
}

void CarOut::begin_second_part() {
  state().part1 = true;
  for (const Slots* parts : {&storytex, &levels}) {
    parts->switch_off({0});
    parts->switch_on({1});
  }
  camer[0]->set_active(false);
  storybg->set_local_scale(1);
  // The story background stays up for these 7 seconds; the second part's controls and first marker
  // wait for story().
  call_after(7, &CarOut::story);
}

void CarOut::story() {
  storybg->set_active(false);
  control.switch_on(second_part_controls);
  poinst[second_part_marker]->set_active(true);
}

}  // namespace game
