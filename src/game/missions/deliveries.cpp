/*
 * Runs pick-ups and deliveries from trigger contacts. The name of the touched object finds a row
 * of the level, the row's slots say which scene objects to switch, and each delivery raises `i`.
 * When `i` reaches the level's threshold the level is won at once, except at levels 4 and 13,
 * where a fade starts: hand_over then changes the controls and fade_ended retires this object. The
 * behaviour `load` works apart from this and swaps the stages of a load according to the `up` and
 * `down` flags in the shared state.
 */
#include "game/missions/deliveries.h"

#include "controllers/car/driver_controls.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/missions/truck_stops.h"

namespace game {
namespace {

using Row = pickitem::Row;

// The rows of a level must stay together, since rows_of returns a single unbroken run. Slot
// numbers start again at 0 from level 13, which therefore needs the second group of arrays.
constexpr Row rows[] = {
    {4, "I1", 0, 0, "C1", 0, 0},
    {4, "I2", 1, 1, "C2", 1, 1},
    {4, "I3", 2, 2, "C3", 2, 2},
    {4, "I4", 3, 3, "C4", 3, 3},
    {4, "I5", 4, 4, "C5", 4, 4},
    {5, "Bc1", 5, 5, "B1", 8, 5},
    {5, "Bc2", 6, 6, "B2", 9, 6},
    {5, "Bc3", 7, 7, "B3", 10, 7},
    {6, "L1", 8, 8, "Ld1", 11, 8},
    {6, "L2", 9, 9, "Ld2", 12, 9},
    {6, "L3", 10, 9, "Ld3", 13, 10},
    {6, "L4", 11, 9, "Ld4", 14, 11},
    {6, "L5", 12, 9, "Ld5", 15, 12},
    {6, "L6", 13, 10, "Ld6", 16, 13},
    {7, "P1", 14, 3, "Pd1", 17, 14, 15},
    {7, "P2", 15, 11, "Pd2", 18, 15},
    {8, "R1", 16, 4, "Rd1", 19, 16},
    {8, "R2", 17, 12, "Rd2", 20, 17},
    {8, "R3", 18, 13, "Rd3", 21, 18},
    {9, "S1", 19, 14, "Sd1", 22, 19},
    {9, "S2", 20, 0, "Sd2", 23, 20},
    {13, "A1", 0, 0, "BB1", 0, 0},
    {13, "A2", 1, 1, "BB2", 1, 1},
    {13, "A3", 2, 2, "BB3", 2, 2},
    {13, "A4", 3, 3, "BB4", 3, 3},
    {13, "A5", 4, 4, "BB5", 4, 4},
    {14, "PP1", 5, 5, "PD1", 8, 5},
    {14, "PP2", 6, 5, "PD2", 9, 6},
    {14, "PP3", 7, 6, "PD3", 10, 7},
    {15, "PN1", 8, 7, "DN1", 11, 8},
    {15, "PN2", 9, 7, "DN2", 12, 9},
    {16, "CHB1", 10, 8, "Chd1", 13, 10, -1, 12},
    {16, "CHB2", 11, 8, "Chd2", 14, 11, -1, 13},
    {17, "SS1", 12, 9, "ssd1", 15, 14},
    {17, "SS2", 13, 0, "ssd2", 16, 15},
};

struct Threshold {
  int level, deliveries;
};
// Each number equals the level's count of rows above, so adding or removing a row needs the same
// change here; with too high a number the threshold is never reached.
constexpr Threshold thresholds[] = {{4, 5},  {5, 3},  {6, 6},  {7, 2},  {8, 3}, {9, 2},
                                    {13, 5}, {14, 3}, {15, 2}, {16, 2}, {17, 2}};

bool hands_over(int level) { return level == 4 || level == 13; }

}  // namespace

int pickitem::deliveries_of(int level) {
  const Threshold* row = row_for_level(thresholds, level);
  return row ? row->deliveries : 0;
}

// A level without rows gives an empty span: the first search stops at the end of the table and the
// second starts there.
std::span<const Row> pickitem::rows_of(int level) {
  const auto first = std::find_if(std::begin(rows), std::end(rows), [=](const Row& row) { return row.level == level; });
  const auto last = std::find_if(first, std::end(rows), [=](const Row& row) { return row.level != level; });
  return {first, last};
}

pickitem::pickitem()
    : FadingBehaviour({.step = 0.5f, .out_interval = 0.1f, .hold = 0.2f, .in_interval = 0.05f, .pauses_sound = true}) {}

void pickitem::on_trigger_stay(Collider& other) {
  const int level = current_level();
  const bool second = is_second_group(level);
  const Slots &pick_ups = second ? obj11 : obj, &carried = second ? obj12 : obj1, &drops = second ? stops1 : stops,
              &delivered = second ? activ1 : activ;
  const std::span<const Row> items = rows_of(level);
  const auto named = [&](std::string_view Row::*name) {
    return std::find_if(items.begin(), items.end(), [&](const Row& row) { return row.*name == other.name(); });
  };

  // `check` means that an item is aboard, so other pick-ups are ignored until a delivery clears
  // it.
  if (other.tag() == "Collect" && !check) {
    if (const auto row = named(&Row::pick_up); row != items.end()) {
      pick_ups[row->pick_up_slot]->set_active(false);
      carried[row->carried_slot]->set_active(true);
      drops[row->drop_slot]->set_active(true);
      check = true;
    }
  } else if (other.tag() == "Drop") {
    if (const auto row = named(&Row::drop); row != items.end()) {
      ++i;
      // This runs again for as long as contact lasts, and another contact with the same drop point
      // would add to the count, so the point goes off with the delivery.
      drops[row->drop_slot]->set_active(false);
      carried[row->carried_slot]->set_active(false);
      check = false;
      if (row->hidden_after >= 0) delivered[row->hidden_after]->set_active(false);
      delivered[row->delivered_slot]->set_active(true);
      // Lets one delivery bring out a further pick-up, for items that must be fetched in order.
      if (row->shown_after >= 0) pick_ups[row->shown_after]->set_active(true);
    }
  }
  if (!threshold_done_ && i == deliveries_of(level)) reach_threshold();
}

void pickitem::reach_threshold() {
  // The count is tested at every step in the drop point; it acts on it once, or the win would be shown and its bonus
  // paid at every step.
  if (hands_over(current_level())) {
    // Returning before the flag is set leaves the hand-over pending: a later contact tries again
    // once none of the three holds.
    if (state().gameover || state().timeover || state().pause) return;
    threshold_done_ = true;
    fadeOut();
    return;
  }
  threshold_done_ = true;
  state().gamewin = true;
  state().timer += bonus_seconds;
  controls[driving_control]->set_active(false);
  // Called directly, so these levels end without a fade or a delay.
  wait();
}

void pickitem::wait() {
  hud::show(false);
  end_level();
}

void pickitem::lifterun() {
  debug_log("mm");
  controls.set_scale({0, 1}, 1.25f);
  controls.set_scale({2, 3}, 1.5f);
  controls[4]->set_active(false);
  // Slot 5 goes with the arrows and slot 12 with any other steering.
  controls[state().i == arrow_steering ? 5 : 12]->set_active(true);
  controls.switch_on({6, 7, 8, 9, 13});
  if (current_level() == 4) {
    controls[10]->set_active(true);
    stops[hidden_at_hand_over]->set_active(false);
    stops.switch_on(shown_at_hand_over);
  } else if (current_level() == 13) {
    controls[11]->set_active(true);
    stops1[hidden_at_hand_over]->set_active(false);
    stops1.switch_on(shown_at_hand_over);
  }
}

void pickitem::hand_over() {
  if (!hands_over(current_level())) return;
  controllers::driver_controls().use_steering_wheel = false;
  // Must come before lifterun, which reads it to choose between the two steering slots.
  state().i = arrow_steering;
  lifterun();
}

void pickitem::fade_ended() {
  if (!hands_over(current_level())) return;
  debug_log("bb");
  hud::show_pause(true);
  // This object ran the fade, so it is switched off only after the fade has ended.
  object().set_active(false);
}

void load::on_trigger_stay(Collider& other) {
  const bool down = state().down, up = state().up;
  // With `down` set, the tag of the touched trigger picks the stage. With `up` set the tag does
  // not matter: the first stage whose flag is still clear is taken, so three presses in a row go
  // through `check`, `check1` and `check2` in that order.
  if ((other.tag() == "up" && down) || (up && !check)) {
    debug_log("okk11");
    loads[0]->set_active(false);
    loads[1]->set_active(true);
    check = true;
    Unhide();
  } else if ((other.tag() == "down" && down) || (up && !check1)) {
    debug_log("okk1");
    loads[1]->set_active(false);
    loads[2]->set_active(true);
    check1 = true;
    Unhide();
  } else if ((other.tag() == "up1" && down) || (up && !check2)) {
    debug_log("okk");
    loads[3]->set_active(false);
    // The third stage shows slot 1 again, which the second stage had switched off.
    loads[1]->set_active(true);
    check2 = true;
    Unhide();
  }
}

void load::Unhide() {
  debug_log("ndjdnv");
  object().get<GameWin>().unhide1();
  tween::move_to(*up1, {.y = raised_height, .speed = raising_speed});
  // Clearing both flags makes one press worth one stage; left set, they could trigger another at
  // the next contact.
  state().up = state().down = false;
}

}  // namespace game
