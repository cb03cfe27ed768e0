/*
 * Carries a vehicle through the stages of a level: a touched collider picks a rule, and the rule
 * stops the vehicle, changes counters and starts a fade or the end of the level. In the dark the
 * fade calls hand_over, which sets up cameras and controls, mostly through lifterun;
 * first_fade_ended may then put a chart object in the vehicle's place, and fade_ended ends the
 * level at stage 2. Cut-scenes take a path of their own, through animation and then unhide1 or
 * wait. The shared count holds the stage, which both paths read.
 */
#include "game/missions/truck_stops.h"

#include "controllers/minimap/minimap.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

constexpr float finish_bonus = 6, camera_rise = 3, finish_spin = 2;
constexpr float cut_scene_rise = 50;

/// The cut-scene of a level and stage: the `stops` slot that it shows, and the step that follows it.
struct CutScene {
  int level;
  int count;  ///< 0: any.
  int shown;
  bool resumes;  ///< Drives on with unhide1; otherwise the level ends.
  float delay;
};
// The first fitting row wins, so a row for stage 1 must stand before its level's row for any
// stage. At level 3, stage 1 shows slot 5 and drives on after 3 s; any other stage shows slot 8
// and ends the level.
constexpr CutScene cut_scenes[] = {
    {1, 0, 1, false, 3}, {5, 0, 1, false, 3},  {2, 0, 3, false, 3}, {3, 1, 5, true, 3},
    {3, 0, 8, false, 3}, {4, 0, 10, false, 4}, {6, 1, 8, true, 4},  {6, 0, 8, false, 4},
    {8, 1, 8, true, 4},  {8, 0, 8, false, 4},  {10, 1, 8, true, 4}, {10, 0, 8, false, 4},
    {7, 1, 1, true, 3},  {7, 0, 3, false, 4},  {9, 1, 22, true, 5}, {9, 0, 1, false, 3},
};

/// Where unhide1 frees the vehicle: the `stops` slot that goes and the two that come.
struct Resumption {
  int level;
  bool shows_man;
  int hidden;
  SlotSet shown;
};
// Each hidden slot is the one that the level's stage 1 row in cut_scenes has shown, so a change
// there belongs here too.
constexpr Resumption resumptions[] = {{3, true, 5, {6, 7}},    {6, false, 8, {13, 14}},  {7, true, 1, {16, 17}},
                                      {8, false, 8, {19, 20}}, {9, false, 22, {23, 24}}, {10, false, 8, {26, 27}}};

void show_hud(bool shown) { hud::show(shown); }

}  // namespace

GameWin::GameWin()
    : FadingBehaviour({.step = 0.5f, .out_interval = 0.05f, .hold = 0.2f, .in_interval = 0.05f, .pauses_sound = true}) {
}

void GameWin::on_start() { check = check1 = check2 = check3 = check4 = false; }

// Gives the member itself, so that a caller can set it. The number must be 0 to 4.
bool& GameWin::flag(int number) {
  bool* flags[] = {&check, &check1, &check2, &check3, &check4};
  return *flags[number];
}

void GameWin::on_trigger_enter(Collider& other) {
  state().b_IsDialogOpened = false;
  if (other.tag() != "MissionCollider") return;
  const int level = current_level();
  const Rule* rule = rule_for(other.name(), level);
  if (!rule) return;
  // From here on a guarded rule no longer fits, so touching the collider again during the fade
  // does not repeat it.
  if (rule->flag >= 0) flag(rule->flag) = true;

  if (rule->freeze == Freeze::self) hold_body(object());
  if (rule->freeze == Freeze::truck) freeze_truck();
  // The same row can clear different slots at its two levels: "4complete" destroys slot 0 at level
  // 4 and slot 2 at level 13.
  const SlotSet destroyed = level == rule->any_name_level ? rule->destroyed_at_any_name_level : rule->destroyed;
  destroyed.for_each([&](int slot) { stops[slot]->destroy(); });
  if (rule->hides) hide();
  // Has to come before the fade, whose hand_over and fade_ended read the stage.
  if (rule->second_stage) state().count = 2;
  if (rule->wins) state().gamewin = true;
  state().timer += rule->bonus;

  switch (rule->extra) {
    case Extra::none:
      break;
    case Extra::finish:
      finish_step();
      break;
    case Extra::reset_counters:
      reset_counters();
      break;
    case Extra::forget_map_icons:
      for (const int slot : {0, 7}) chart[slot]->get<controllers::MapIcon>().remove();
      break;
    case Extra::held_at_gate:
      state().go_Level[7]->set_active(false);
      controls.set_scale(driving_controls, 0);
      hud::show_pause(false);
      break;
  }

  switch (rule->then) {
    case Then::fade:
      // A pause drops this fade instead of putting it off. A win does not stop it, since the rule
      // itself may have set gamewin above.
      if (!state().gameover && !state().timeover && !state().pause) fadeOut();
      break;
    case Then::fade_at_once:
      fadeOut();
      break;
    case Then::end_after:
      call_after(rule->delay, &GameWin::wait);
      break;
    case Then::end_now:
      wait();
      break;
  }
}

void GameWin::hide() {
  controls.set_scale(hidden_controls, 0);
  anima[0]->set_active(false);
  controls.switch_off({5, 6});
  carcamer->set_active(false);
  map->set_active(false);
  show_hud(false);
}

void GameWin::wait() { end_level(); }

void GameWin::ok() { call_after(1, &GameWin::wait); }

void GameWin::wait2() {
  hold_body(object());
  timer->get<AudioSource>().stop();
  map->set_active(false);
  show_hud(false);
}

// The finish rules neither freeze nor hide beforehand, so this hides the controls itself, and the
// vehicle can spin until wait2 holds it a second later. The rule's own delay of 6 s then ends the
// level.
void GameWin::finish_step() {
  hide();
  stops[0]->set_active(true);
  stops[0]->get<AudioSource>().play();
  state().gamewin = true;
  state().timer += finish_bonus;
  carcamer->translate(y_axis * camera_rise);
  object().get<Rigidbody>().set_angular_velocity({0, 0, finish_spin});
  call_after(1, &GameWin::wait2);
}

void GameWin::freeze_truck() { hold_body(*find("Model_Truck")); }

void GameWin::hand_over() {
  switch (current_level()) {
    case 1:
    case 10:
      stops[0]->destroy();
      lifterun();
      break;
    case 2:
    case 11:
      // Stage 1 goes on through lifterun; at stage 2 only a camera changes, as fade_ended is about
      // to end the level.
      if (state().count == 1) {
        lifterun();
      } else {
        debug_log("ooo");
        camers[4]->set_active(true);
      }
      break;
    case 3:
    case 12:
      lifterun();
      break;
    case 5:
      stops[2]->set_active(true);
      lifterun();
      break;
    case 14:
      debug_log("kk");
      stops[3]->set_active(true);
      lifterun();
      break;
    default:
      break;
  }
}

void GameWin::first_fade_ended() {
  const int level = current_level();
  const auto swap_to = [&](int slot) {
    chart[slot]->set_active(true);
    object().set_active(false);
    audio_listener().pause = false;
  };
  if (level == 1 || (level == 10 && check)) {
    check = false;
    swap_to(0);
  } else if (level == 3 || level == 12) {
    debug_log("kkk");
    swap_to(1);
  } else if (level == 5 || level == 14) {
    debug_log("kkk");
    swap_to(0);
  } else if (level == 2 || level == 11) {
    debug_log("kkk1");
    if (state().count == 1) {
      debug_log("kkk");
      swap_to(2);
    }
  }
}

void GameWin::fade_ended() {
  if (state().count != 2) return;
  ok();
  debug_log("mm");
}

void GameWin::lifterun() {
  switch (current_level()) {
    case 1:
    case 10:
      state().i = tilt_steering;
      camers[0]->set_active(true);
      stops[1]->set_active(true);
      map->set_active(true);
      show_hud(true);
      controls[7]->set_active(true);
      break;
    case 2:
    case 11:
      camers[3]->set_active(true);
      debug_log("{}", state().count);
      controls[9]->set_active(true);
      hud::show_clock(true);
      break;
    case 3:
    case 12:
      camers[1]->set_active(true);
      camers[2]->set_active(false);
      controls[8]->set_active(true);
      hud::show_clock(true);
      break;
    case 5:
    case 14: {
      const bool fifth = current_level() == 5;
      state().i = tilt_steering;
      carcamer->set_active(false);
      // Posed here in the dark, ahead of first_fade_ended, which switches it on.
      chart[0]->set_local_position(fifth ? Vec3{-11, 11, -133.5f} : Vec3{-30.7f, 11, -148.7f});
      chart[0]->set_local_euler(fifth ? Vec3{-90, 0, -90} : Vec3{-90, 180, -180});
      show_hud(true);
      controls[7]->set_active(true);
      break;
    }
    default:
      break;
  }
}

void GameWin::animation() {
  const int level = current_level();
  if (level < 1 || level > 10) return;
  // Lifts the vehicle 50 out of the scene; unhide1 sets it back down at freed_height.
  object().set_local_position(object().position() + y_axis * cut_scene_rise);
  const CutScene* scene = row_where(cut_scenes, [&](const CutScene& row) {
    return row.level == level && (row.count == 0 || row.count == state().count);
  });
  if (!scene) return;
  stops[scene->shown]->set_active(true);
  call_after(scene->delay, scene->resumes ? &GameWin::unhide1 : &GameWin::wait);
}

void GameWin::unhide1() {
  reset_counters();
  controls.set_scale(driving_controls, shown_scale);
  timer->get<AudioSource>().play();
  map->set_active(true);
  show_hud(true);
  const Resumption* row = row_for_level(resumptions);
  if (!row) return;
  // Stage 2 makes the next animation take the any-stage row: level 7 first shows slot 1 and drives
  // on, then shows slot 3 and ends.
  state().count = 2;
  if (row->shows_man) man->set_active(true);
  stops[row->hidden]->set_active(false);
  const Vec3 at = object().position();
  object().set_local_position({at.x, freed_height, at.z});
  stops.switch_on(row->shown);
  // Released last, so that the body moves off from freed_height and not from the raised position.
  release_body(object());
}

void GameWin::hide1() {
  state().i = wheel_steering;
  controls.set_scale(driving_controls, 0);
  // Stages 1 to 3 take poses 0 to 2; at any other stage the vehicle stays where it is.
  if (state().count >= 1 && state().count <= 3) lifting_poses[state().count - 1].put(object());
  map->set_active(false);
  liftcontrol->set_active(true);
}

}  // namespace game
