/*
 * Scores the fight between the player's car and the enemy cars. Collisions and shots lower a bar
 * through hurt(), and wreck_if_empty() swaps an emptied enemy car for a wreck and counts the kill
 * in the shared game state. The player's bar is only lowered here; playerwin judges when it is
 * empty. Cars that touch the road are wrecked without a kill, and a timer cycle on each enemy car
 * launches homing missiles at the player.
 */
#include "game/opponents/arena_cars.h"

#include "controllers/car/car.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "game/core/level_steps.h"
#include "game/opponents/arena_spawner.h"

namespace game {
namespace {

const ArenaSlot* slot_of(std::string_view tag) {
  return row_where(arena_slots, [tag](const ArenaSlot& slot) { return slot.tag == tag; });
}

/// Of the car that the object is, or is part of.
float speed_of(const Object& car) {
  const auto* controller = car.try_get_above<controllers::Car>();
  if (!controller) throw_missing("a car above \"" + car.name() + "\"");
  return controller->speed();
}

/// Puts a wreck in a car's place, held on the floor, and takes the car away.
void leave_wreck(Object& car, std::string_view name, float seconds) {
  // The wreck takes over the car's pose, so it has to be made before the car is destroyed.
  Object& wreck = scene().instantiate(name, car.position(), car.rotation());
  wreck.set_parent(find(wreck_anchor), Space::world);
  wreck.child(0).get<ParticleSystem>().play();
  tween::move_to(wreck, {.y = 877, .time = 0, .loop = Loop::loop});
  car.destroy();
  wreck.destroy(seconds);
  state().playermissile = false;
}

/// Faster than `kmh` and going at the other car: a car that is only shoved along by a ram is not ramming.
bool rams(const Object& car, const Object& other, float kmh) {
  if (speed_of(car) <= kmh) return false;
  const Vec3 velocity = car.try_get_above<Rigidbody>()->velocity();
  // Positive when the velocity points towards the other car: with the other 3 m ahead, driving at
  // it at 5 m/s gives 15, and backing away gives -15.
  return glm::dot(velocity, other.position() - car.position()) > 0;
}

}  // namespace

bool RamMemory::is_new(const Object& other) {
  const double now = game_clock().now();
  const bool same = last_.get() == &other && now - at_ < ArenaDamage::same_ram_seconds;
  // Recorded for bounces too, so the window slides: contacts at 0, 0.5 and 1.0 s are one ram,
  // though the last comes 1 s after the first. Touching a different car in between makes the next
  // touch of this one new.
  last_ = const_cast<Object&>(other);
  at_ = now;
  return !same;
}

Image& arena_bar(const Object& car) { return car.child("Canvas").child(0).get<Image>(); }

void hurt(Image& bar, float damage) { bar.set_fill_amount(bar.fill_amount() - damage); }

bool wreck_if_empty(Object& car) {
  if (arena_bar(car).fill_amount() > 0) return false;
  const ArenaSlot* slot = slot_of(car.tag());
  // A set flag means that this slot's kill is already counted, so a second hit in the same moment
  // does not count it again. playerwin clears the flag later to reopen the slot.
  if (!slot || state().*slot->flag) return false;
  state().*slot->flag = true;
  ++state().enemy;
  --state().totalenemy;
  leave_wreck(car, slot->wreck, kill_wreck_seconds);
  return true;
}

void playheal::on_collision_enter(const Collision& hit) {
  // The player's car may wear its tag on a part of it, such as its bumpers.
  if (hit.collider.tag() != "Player" && hit.other.tag() != "Player") return;
  // Asked only after the tag test, because is_new() remembers whatever it is given: the ground or
  // another enemy would displace the player's car.
  if (!rams_.is_new(hit.other)) return;
  // The enemy's own ram is tried first, so a head-on hit costs the player 0.025 here. EnemHealth
  // tests the other way round and charges the enemy 0.25.
  if (rams(object(), hit.other, ArenaDamage::moving_kmh)) {
    hurt(filling->get<Image>(), ArenaDamage::rammed_player);
  } else if (rams(hit.other, object(), ArenaDamage::ramming_kmh)) {
    hurt(arena_bar(object()), ArenaDamage::ram);
  }
  wreck_if_empty(object());
}

void playheal::struck_by(Object& shot) {
  const std::string& tag = shot.tag();
  // Three bullets empty a full bar, as 3 x 0.35 is 1.05; one missile does it alone.
  if (tag == "Bullet") hurt(arena_bar(object()), ArenaDamage::bullet);
  if (tag == "Missle") hurt(arena_bar(object()), ArenaDamage::missile);
  wreck_if_empty(object());
}

void EnemHealth::on_collision_enter(const Collision& hit) {
  Object& other = hit.other;
  if (!is_arena_car_tag(other.tag()) || !rams_.is_new(other)) return;
  if (rams(object(), other, ArenaDamage::ramming_kmh)) {
    hurt(arena_bar(other), ArenaDamage::ram);
  } else if (rams(other, object(), ArenaDamage::moving_kmh)) {
    hurt(filling->get<Image>(), ArenaDamage::rammed_player);
  }
  wreck_if_empty(other);
}

void EnemHealth::struck_by(Object& shot) {
  // Seven hits of 0.15 empty a full bar. The loss itself follows in playerwin::on_update().
  if (shot.tag() == "AiMissle") hurt(filling->get<Image>(), ArenaDamage::enemy_missile);
}

void aicount::on_trigger_enter(Collider& other) {
  if (other.tag() != "road" || check) return;
  check = true;
  const ArenaSlot* slot = slot_of(object().tag());
  if (!slot) return;
  // The car leaves the total, but `enemy` and the slot's flag stay as they are, so this brings the
  // kill target no nearer.
  --state().totalenemy;
  leave_wreck(object(), slot->wreck, slot->road_wreck_seconds);
}

void aicount::addobj1() {
  debug_log("hhh");
  // With 3 cars a fourth is still requested; with 4 nothing happens.
  if (state().totalenemy > 3) return;
  find("GamePlay")->get<addenemy>().addobj();
  if (current_level() <= 24) ++state().totalenemy;
}

void aiweaponsystem::on_trigger_stay(Collider& other) {
  if (other.tag() != "Player" || check) return;
  // Latched for the whole cycle: a player seen at 0 s is fired at after 15 s, `check` clears at 35
  // s, and the next launch comes at 50 s at the earliest. wait() does not ask again whether the
  // player is still in range.
  check = true;
  player = other.body() ? ObjectRef(other.body()->object()) : ObjectRef(other.object());
  call_after(arming_seconds, &aiweaponsystem::wait);
}

void aiweaponsystem::wait() {
  state().enemymissile = true;
  Object& rocket = object().child("AiRocket");
  proj1 = scene().instantiate(missile_template, rocket.position(), object().local_rotation());
  if (auto* flight = proj1->try_get<Shot>()) flight->shooter = object();
  call_after(rearm_seconds, &aiweaponsystem::ok);
}

void aiweaponsystem::ok() { check = false; }

void aiweaponsystem::on_update() {
  // `enemymissile` is shared by all enemy cars: clearing it stops the steering of every missile,
  // and a launch by any car sets it again.
  if (proj1 && player && state().enemymissile) home_towards(*proj1, *player, homing_life);
}

}  // namespace game
