/*
 * Each frame turns new presses into an aim point, lets the weapon face it and fire, and then eases
 * the camera's zoom. The aim point outlives the frame, so the weapon keeps facing the last press
 * as it moves. While the controls are locked, presses still move the aim but fire nothing.
 */
#include "game/opponents/pointer_gun.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/control.h"
#include "game/opponents/arena_weapons.h"

namespace game {

void ShootFromMouse1::on_update() {
  const bool pressed = UpdateMouse();
  if (!lockControls) WeaponControl(pressed);
  if (lockControls) {
    weapon->set_local_rotation(glm::slerp(weapon->local_rotation(), no_rotation, clamp01(game_clock().delta())));
  }
  ZoomToggle();
}

bool ShootFromMouse1::UpdateMouse() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return false;
  bool pressed = false;
  for (const FingerEvent& event : input().finger_events()) {
    if (event.phase != FingerEvent::Phase::down || Control::at(event.position)) continue;
    const Ray ray = camera->ray_through(event.position);
    const Rigidbody* own = object().try_get_above<Rigidbody>();
    if (const auto hit = raycast(ray, camera->far_plane, {.ignored_body = own})) {
      mousePosition = hit->point;
    } else if (ray.direction.y < -1e-3f) {
      // With nothing hit, the ray is carried down to the plane y = 0: from height 10 with a
      // direction y of -0.5, that is 20 along it. The threshold above keeps the divisor away from
      // zero.
      mousePosition = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    } else {
      continue;
    }
    // Two presses in one frame make one shot, at the later point.
    pressed = true;
  }
  return pressed;
}

void ShootFromMouse1::WeaponControl(bool pressed) {
  weapon->look_at(mousePosition);
  // One press, one shot.
  if (pressed) SpawnProjectile();
}

void ShootFromMouse1::SpawnProjectile() {
  Object& muzzle = *spawnProjectilePosition;
  Object& shot = scene().instantiate(projectile, muzzle.position(), weapon->rotation());
  if (auto* flight = shot.try_get<Shot>(); flight && object().try_get_above<Rigidbody>()) {
    flight->shooter = object().try_get_above<Rigidbody>()->object();
  }
  shot.get<Rigidbody>().add_force(shot.forward() * projectileVelocity);
  shot.destroy(projectileLife);
  if (!smokeParticles.empty()) scene().instantiate(smokeParticles, muzzle.position(), weapon->rotation());
  object().get<AudioSource>().play();
  ++shots_;
}

void ShootFromMouse1::ZoomToggle() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const float wanted = input().secondary_held() ? zoomed_view : normal_view;
  // Closes a share of the remaining gap: a 0.1 s frame gives 0.2, so 90 moves to 83 on the way to
  // 55. The clamp keeps a long frame from overshooting.
  camera->field_of_view = glm::mix(camera->field_of_view, wanted, clamp01(zoom_rate * game_clock().delta()));
}

}  // namespace game
