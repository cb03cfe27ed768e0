/*
 * Runs the tipping of a dump truck as a chain of tweens, each of which sends the message that
 * starts the next step: dust, dust1, dust2, dust3. dust3 begins the fade, and the overrides
 * hand_over and fade_ended finish the change to the next vehicle. layout() decides the branch at
 * almost every step, and a level with neither layout ends its chain in dust2.
 */
#include "game/vehicles/dump_truck.h"

#include "controllers/minimap/minimap.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"

namespace game {
namespace {

constexpr float spill_rate = 0.25f, heap_height = 0.9948f;
/// The heap of levels 3 and 12 is a model in thousandths.
constexpr float slow_heap_rate = 0.05f, slow_heap_height = 0.00185f;

}  // namespace

damperdust::damperdust()
    : FadingBehaviour({.step = 0.5f, .out_interval = 0.05f, .hold = 0.2f, .in_interval = 0.05f, .pauses_sound = true}) {
  // These names must match the strings in the on_complete messages below, which are how the chain
  // finds its next step.
  listen("dust1", &damperdust::dust1);
  listen("dust2", &damperdust::dust2);
  listen("dust3", &damperdust::dust3);
}

int damperdust::layout() {
  const int level = current_level();
  return level == 11 ? 2 : level == 12 ? 3 : level;
}

void damperdust::dust() {
  // With the button gone, the tipping cannot be started again from it while the body rises.
  controls[tip_button]->set_active(false);
  tween::rotate_to(*controls[first_stage],
                   {.z = first_stage_angle, .speed = tip_rate, .on_complete = {object(), "dust1"}});
}

void damperdust::dust1() {
  tween::rotate_to(*controls[second_stage],
                   {.z = second_stage_angle, .speed = tip_rate, .on_complete = {object(), "dust2"}});
}

void damperdust::dust2() {
  const Message then{object(), "dust3"};
  if (layout() == 2) {
    particles->get<ParticleSystem>().play();
    // Load and heap both report to dust3 here, so it runs twice, and whichever finishes first
    // starts the fade. In the other layout only the heap reports.
    tween::scale_to(*controls[load], {.y = 0, .speed = spill_rate, .on_complete = then});
    controls[heap]->set_active(true);
    tween::scale_to(*controls[heap], {.y = heap_height, .speed = spill_rate, .on_complete = then});
  } else if (layout() == 3) {
    particles->set_active(true);
    tween::scale_to(*controls[load], {.y = 0, .speed = spill_rate});
    controls[heap]->set_active(true);
    tween::scale_to(*controls[heap], {.y = slow_heap_height, .speed = slow_heap_rate, .on_complete = then});
  }
}

void damperdust::dust3() {
  if (layout() == 2) particles->get<ParticleSystem>().stop();
  // Both the load and the heap end here at levels 2 and 11; the level leaves the truck once.
  if (std::exchange(fading_, true)) return;
  fade_unless_level_is_over();
}

void damperdust::hand_over() {
  if (layout() == 3) state().count = 2;
  if (layout() == 2 || layout() == 3) lifterun();
}

void damperdust::lifterun() {
  // Wheel and tilt share the other branch. Slot numbers mean different things in the two layouts:
  // slot 10 is shown in any mode in the one below, but only without arrows in the other.
  const bool arrows = state().i == arrow_steering;
  if (layout() == 3) {
    dus->set_active(false);
    su1->set_active(true);
    controls[10]->set_active(true);
    controls[4]->set_local_scale(1.25f);
    controls[5]->set_local_scale(1.25f);
    if (arrows) {
      controls.set_scale({6, 7}, 1.5f);
      controls[8]->set_active(true);
    } else {
      controls[12]->set_local_scale(1.5f);
      controls[11]->set_active(true);
    }
    for (const ObjectRef& shown : {cam, stop, stop1}) shown->set_active(true);
    // The target is set before the map is shown, so the map comes up already following the new
    // vehicle.
    map->get<controllers::Minimap>().target = car;
    for (const ObjectRef& shown : {map, car, controls[13]}) shown->set_active(true);
  } else if (layout() == 2) {
    controls[arrows ? 8 : 10]->set_active(true);
    controls.set_scale({4, 5}, 1.25f);
    arrows ? controls.set_scale({6, 7}, 1.5f) : controls.set_scale({11}, 1.5f);
    controls[12]->set_active(true);
    map->set_active(true);
    dus->set_active(false);
    for (const ObjectRef& shown : {stop, cam, stop1, car}) shown->set_active(true);
    release_body(*car);
    object().set_local_position(Vec3{0});
  }
}

void damperdust::fade_ended() {
  if (layout() != 2 && layout() != 3) return;
  debug_log("bb");
  hud::show_pause(true);
  // This object carries the fade itself, so it is switched off only once the fade has ended.
  object().set_active(false);
}

}  // namespace game
