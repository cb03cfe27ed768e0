/*
 * Fires the player's bullets and missiles and settles what each one hits. The trigger volume sets
 * the shared `playermissile` flag and the locked car; a launch reads the flag to choose a pushed
 * missile or a homing one, and the frame update steers the missile while the flag holds. In
 * flight, a shot sweeps the stretch covered since the last physics step and also listens for
 * collisions, and both ways end in one strike that spends it.
 */
#include "game/opponents/arena_weapons.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace game {
namespace {

constexpr int blocks_end = 24;  ///< The last level of the three blocks.
constexpr int block_length = 8;

// A hit on a collider below the body's object must reach the behaviours beside the body; a
// collider without a body stands for itself.
Object& carrier_of(const Collider& collider) {
  const Rigidbody* body = collider.body();
  return body ? body->object() : collider.object();
}

// A switched-off target is passed over, so the shot then bursts as it would on scenery.
ShotTarget* target_on(Object& object) {
  for (Behaviour* behaviour : object.behaviours()) {
    if (auto* target = dynamic_cast<ShotTarget*>(behaviour); target && behaviour->enabled()) return target;
  }
  return nullptr;
}

}  // namespace

int arena_row(int level) {
  if (level < 1) return -1;
  // Levels 8 and 24 give row 8, level 9 gives row 1 again, and level 25 gives 0.
  return level > blocks_end ? 0 : (level - 1) % block_length + 1;
}

bool is_arena_car_tag(std::string_view tag) {
  return std::find(std::begin(enemy_slot_tags), std::end(enemy_slot_tags), tag) != std::end(enemy_slot_tags);
}

void Shot::on_start() {
  // Without this the first sweep would start at the world's origin instead of the muzzle.
  last_ = object().position();
  object().destroy(lost_after);
}

void Shot::on_physics_step() {
  if (spent_) return;
  const Vec3 now = object().position(), way = now - last_;
  const float length = glm::length(way);
  // Too short a way has no usable direction, and the division below needs a length above 0.
  if (length > 1e-4f) {
    const Rigidbody* own = shooter ? shooter->try_get<Rigidbody>() : nullptr;
    const auto hit = raycast({last_, way / length}, length, {.ignored_body = own});
    // The ray ignores only the shooter's body, so the shot's own colliders have to be ruled out
    // here.
    if (hit && !hit->collider->object().is_within(object())) strike(carrier_of(*hit->collider));
  }
  last_ = now;
}

void Shot::on_collision_enter(const Collision& hit) {
  if (!spent_ && !(shooter && hit.other.is_within(*shooter))) strike(hit.other);
}

void Shot::strike(Object& struck) {
  if (ShotTarget* target = target_on(struck)) {
    // Sweep and collision can both report one hit; spending first lets only the earlier report
    // reach the target.
    if (spend()) target->struck_by(object());
    return;
  }
  spend();
}

bool Shot::spend() {
  if (spent_) return false;
  spent_ = true;
  if (!burst.empty()) scene().instantiate(burst, object().position());
  object().destroy();
  return true;
}

void home_towards(Object& shot, const Object& target, float life) {
  const float step = ShootFromMouse::homing_speed * game_clock().delta();
  shot.look_at(target.position());
  shot.set_position(move_towards(shot.position(), target.position(), step));
  shot.set_rotation(rotate_towards(shot.rotation(), target.rotation(), step));
  shot.destroy(life);
}

void ShootFromMouse::on_update() {
  if (proj && enemys && state().playermissile) home_towards(*proj, *enemys, homing_life);
}

void ShootFromMouse::on_trigger_stay(Collider& other) {
  if (!is_arena_car_tag(other.tag())) return;
  // Set again at each call, so after `checking` the lock returns while a car is still inside. With
  // several cars inside, the one reported last is locked.
  state().playermissile = true;
  enemys = carrier_of(other);
}

void ShootFromMouse::on_trigger_exit(Collider& other) {
  if (is_arena_car_tag(other.tag())) state().playermissile = false;
}

Object& ShootFromMouse::launch(const std::string& name, Object& from, float push) {
  Object& shot = scene().instantiate(name, from.position(), weapon->local_rotation());
  if (auto* flight = shot.try_get<Shot>()) flight->shooter = object();
  if (push > 0) shot.get<Rigidbody>().add_force(shot.forward() * push);
  return shot;
}

void ShootFromMouse::SpawnProjectile() {
  int& shots = state().shoot;
  if (shots <= 0) return;
  for (Object* muzzle : {&*spawnProjectilePosition, &*spawnProjectilePosition1}) {
    launch(projectile, *muzzle, projectileVelocity).destroy(projectileLife);
  }
  toop->get<AudioSource>().play();
  --shots;
}

void ShootFromMouse::shoot() {
  if (state().shoot <= 0) return;
  SpawnProjectile();
  // `SpawnProjectile` has already taken one: 5 shots become 4, then 3. From 1 it leaves 0, and the
  // clamp stops at 0.
  state().shoot = std::max(state().shoot - 1, 0);
}

void ShootFromMouse::shootcount() {
  int& shots = state().shoot;
  // With 5 shots the log shows 4 and 3 remain. An early return leaves `shootcheck` as it was.
  if (shots <= 0 || (shots == 1 && !ok)) return;
  debug_log("{}", --shots);
  shots = std::max(shots - 1, 0);
  state().shootcheck = false;
}

void ShootFromMouse::SpawnProjectile1() {
  int& missiles = state().missile;
  if (missiles <= 0) return;
  if (!state().playermissile) {
    proj = launch(projectile1, *spawnProjectilePosition2, missile_push);
    proj->destroy(straight_missile_life);
  } else {
    // No push, since `home_towards` moves this one by position and sets its removal time.
    proj = launch(projectile1, *spawnProjectilePosition2, 0);
  }
  cam->get<AudioSource>().play();
  --missiles;
}

void ShootFromMouse::checking() { state().playermissile = false; }

void misspart::on_collision_enter(const Collision& hit) {
  debug_log("{}", hit.other.tag());
  if (hit.other.tag() != "floor" || hit.points.empty()) return;
  object().destroy();
  scene().instantiate(part, hit.points.front().position);
}

}  // namespace game
