/*
 * Small effects for lights, materials and game speed. Some run from triggers or every frame, while
 * the blinking light and the changing material keep themselves going once started.
 */
#include "game/scenery/effects.h"

#include "engine/animation/animation.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"

namespace game {
namespace {

void give_random_material(Object& object, int slot, const std::vector<Material>& choices) {
  std::vector<Material>& materials = object.get<MeshRenderer>().materials;
  if (choices.empty()) throw_missing("a material to choose");
  // A negative slot becomes a huge size_t, so this one test catches it too.
  if (size_t(slot) >= materials.size()) throw_missing("material slot " + std::to_string(slot));
  materials[size_t(slot)] = chance().pick(choices);
}

void set_time_scale_unless_stopped(float scale) {
  // A stopped clock stays stopped: a RESUME_TIME that falls due while the scale is 0 must not
  // start the game again.
  if (game_clock().time_scale() > 0) game_clock().set_time_scale(scale);
}

}  // namespace

Routine blink(Ref<Light> light) {
  for (;;) {
    co_await wait_seconds(1);
    light->set_enabled(!light->enabled());
  }
}

void misc_toogleshadows::Toggle() {
  Light::Shadows& shadows = object().get<Light>().shadows;
  shadows = shadows == Light::Shadows::none ? Light::Shadows::soft : Light::Shadows::none;
}

void randomize_color::on_start() { give_random_material(object(), 0, array); }

void randomize_by_num::change() {
  give_random_material(object(), no, array);
  // Each change books the next, so one call keeps it going; a second call from outside would add a
  // second chain.
  call_after(1, &randomize_by_num::change);
}

void repeattex::on_update() {
  MeshRenderer& renderer = object().get<MeshRenderer>();
  // Worked out from the total time instead of added up, so a renderer that was off for a while
  // comes back at the right offset.
  if (renderer.enabled()) renderer.material().texture_offset = {0, -float(game_clock().now()) * scrollSpeed};
}

void slow_motion::on_trigger_enter(Collider& other) {
  if (other.tag() == "JET") set_time_scale_unless_stopped(0.2f);
}

void slow_motion::on_trigger_exit(Collider&) { call_after(0.35f, &slow_motion::RESUME_TIME); }

void slow_motion::RESUME_TIME() { set_time_scale_unless_stopped(1); }

void Testscript::on_start() { object().get<Animator>().set_bool("Runing", false); }

}  // namespace game
