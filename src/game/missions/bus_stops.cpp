/*
 * Turns contact with a stop into a filling bar and then into one of three outcomes. A full bar
 * runs complete_stop, and controlsoff looks up the stage: the driver gets out, the level is won,
 * or the bus waits for Animations. From there control passes through the fade to hand_over,
 * controlson and endingpart, which switches on the next stop and frees the bus. The level and
 * state().count choose the row at each point, so the count may change only at the end of that
 * path.
 */
#include "game/missions/bus_stops.h"

#include "controllers/paths/path_follower.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "engine/ui/sprite.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

using Kind = BusStopStep::Kind;

constexpr SlotSet driving_controls = SlotSet::range(Parkingnew::brake, Parkingnew::wheel);
constexpr SlotSet stop_controls{Parkingnew::hidden_at_stop, Parkingnew::offered_at_stop};
constexpr SlotSet resumed_controls{9, 10};

/// A stop after which the driver gets out.
struct HandOver {
  int level, count;
  SlotSet stops_on, stops_off;
  // A row that leaves this out shows figure 0; the row for level 5, count 2 gives an empty set to
  // show nobody.
  SlotSet figures_on{0}, figures_off{};
  std::optional<LocalPose> first_figure{};
};

constexpr HandOver hand_overs[] = {
    {2, 1, {0}, {1}},
    {4, 4, {3}, {2}},
    {5, 1, {0}, {1}},
    {5, 2, {}, {0}, {}},
    {8, 1, {4}, {5}, {0}, {}, LocalPose{{-106.25f, 0.9f, -76.45f}, -150}},
    {8, 2, {1}, {0}},
    {8, 3, {1}, {0}},
    {9, 1, {6}, {7}, {0, 3}, {2}, LocalPose{{-131.25f, 0.9f, -3.1f}, 0}},
};

/// A stop that wins the level by itself.
struct LastParking {
  int level, count, stop;
};
constexpr LastParking last_parkings[] = {{2, 2, 0}, {4, 5, 1}, {8, 4, 0}, {9, 2, 2}};

const BusStopStep* current_step() { return Parkingnew::step_at(current_level(), state().count); }

}  // namespace

void Parkingnew::on_trigger_stay(Collider& other) {
  if (other.tag() != "Parking") return;
  parking = true;
  obj = other.object();
}

// Progress is lost on leaving: the bar starts again from 0 at the next contact.
void Parkingnew::on_trigger_exit(Collider& other) {
  if (other.tag() != "Parking") return;
  control.switch_on(stop_controls);
  hud::allow_pause(true);
  reset_bar();
}

void Parkingnew::on_update() {
  if (!parking) return;
  bar->set_active(true);
  control.switch_off(stop_controls);
  hud::allow_pause(false);
  state().parkingbar += speed * game_clock().delta();
  Image& filling = fillingbar->get<Image>();
  filling.set_fill_amount(state().parkingbar);
  // The running sum can step over 1, so the test reads the amount back from the image and relies
  // on its being limited to 1 there. At a speed of 0.3 that takes about 3.3 seconds. The flag
  // `first` keeps the stop from completing twice.
  if (filling.fill_amount() == 1 && !first) complete_stop();
}

void Parkingnew::complete_stop() {
  debug_log("{}", fillingbar->get<Image>().fill_amount());
  freeze_vehicle(object());
  first = true;
  // on_update has just switched this control off in the same pass; reset_bar below clears
  // `parking`, so later updates leave it on.
  control[offered_at_stop]->set_active(true);
  control.set_scale(driving_controls, 0);
  reset_bar();
  controlsoff();
  obj->set_active(false);
}

void Parkingnew::reset_bar() {
  parking = false;
  state().parkingbar = 0;
  fillingbar->get<Image>().set_fill_amount(0);
  bar->set_active(false);
}

// A stage in neither table only loses its pause button here and waits for its passengers' scene.
void Parkingnew::controlsoff() {
  if (const HandOver* row = row_for_stage(hand_overs)) {
    state().firsttimeparking = true;
    stops.switch_on(row->stops_on);
    stops.switch_off(row->stops_off);
    passanger.switch_off(row->figures_off);
    // The pose is set before the figure is switched on, so that it appears in its new place.
    if (row->first_figure) row->first_figure->put(*passanger[0]);
    passanger.switch_on(row->figures_on);
    remove();
  } else if (const LastParking* last = row_for_stage(last_parkings)) {
    if (last->level == 8) state().firsttimeparking = true;
    stops[last->stop]->set_active(false);
    control.switch_off(stop_controls);
    win_after(1);
  }
  hud::show_pause(false);
}

void Parkingnew::Animations() {
  const BusStopStep* step = current_step();
  if (!step) return;
  doors_open_ = true;
  if (step->level == 1 && step->count > 1) debug_log("jj");
  if (step->camera != BusStopStep::none) cam[step->camera]->set_active(true);
  // Markers go off when passengers alight and come on for refuelling; for boarding they wait until
  // endingpart.
  if (!step->boards()) drops.set_active(step->drops, step->kind == Kind::refuel);
  if (step->kind == Kind::alight_in_the_dark || step->kind == Kind::finish_in_the_dark) return fadeOut();

  step->figures.for_each([&](int slot) {
    Object& figure = *passanger[slot];
    if (step->kind == Kind::walk_on) {
      figure.get<controllers::PathFollower>().set_enabled(true);
      figure.get<Animation>().play("Walk");
    } else if (step->kind == Kind::play_on) {
      figure.get<Animation>().play();
    } else {
      figure.set_active(true);
    }
  });
  step->kind == Kind::finish ? win_after(step->seconds) : call_after(step->seconds, &Parkingnew::startfading);
}

// The dark kinds do here what Animations skipped for them: the figures appear, or the win is
// recorded, only after the fade out.
void Parkingnew::hand_over() {
  const BusStopStep* step = current_step();
  if (!step) return;
  if (step->kind == Kind::finish_in_the_dark) return win_after(step->seconds);
  if (step->kind == Kind::alight_in_the_dark) {
    passanger.switch_on(step->figures);
    return call_after(step->seconds, &Parkingnew::controlson);
  }
  if (step->kind == Kind::refuel) {
    state().fuelamount = 1;
    drops[fuel_bar]->get<ClippedSprite>().clip_to_width(1);
  }
  controlson();
}

void Parkingnew::controlson() {
  audio_listener().pause = false;
  control.set_scale(SlotSet{brake, throttle} + stop_controls, 1);
  // complete_stop scaled both kinds of steering to 0; only the chosen kind comes back.
  if (state().i == arrow_steering) control.set_scale({left_arrow, right_arrow}, 1);
  if (state().i == wheel_steering) control.set_scale({wheel}, 1);
  control.switch_on(resumed_controls);
  hud::show(true);
  state().b_IsTimeEnable = true;
  endingpart();
}

// The step is looked up before the count goes up, so its figures and next stop belong to the stop
// just served. At level 1, count 1, figure 0 goes off, marker 0 and stop 0 come on, and the count
// becomes 2.
void Parkingnew::endingpart() {
  first = doors_open_ = false;
  if (const BusStopStep* step = current_step(); step && step->next_stop != BusStopStep::none) {
    if (step->level == 1 && step->count == 1) debug_log("jj");
    passanger.switch_off(step->figures);
    if (step->boards()) drops.switch_on(step->drops);
    stops[step->next_stop]->set_active(true);
    if (step->story_picture != BusStopStep::none) {
      drops[story_picture]->get<Sprite>().set_sprite_id(step->story_picture);
      drops[story_picture]->set_local_scale(1);
      call_after(5, &Parkingnew::newstory);
    }
    ++state().count;
  }
  free_vehicle(object());
}

void Parkingnew::newstory() { drops[story_picture]->set_local_scale(0); }

// The win is recorded at once; only the end of the level is delayed.
void Parkingnew::win_after(float seconds) {
  state().gamewin = true;
  call_after(seconds, end_level);
}

}  // namespace game
