/*
 * Runs the fights on foot from both sides. A soldier measures the player's distance and height in
 * each update and, once engaged, goes through a cycle of timed calls: StartShooting, a shot in the
 * following update, StopShooting, then FalseOnce, which lets the next cycle begin. Hits on a
 * soldier run down its counters and bar until kill() adds to the count in the shared state. Hits
 * on the player run down the HUD's bar until the shared gameover flag is set, which later bullets
 * and the soldiers read.
 */
#include "game/opponents/soldiers.h"

#include <algorithm>

#include "controllers/character/shooter.h"
#include "controllers/paths/path_follower.h"
#include "controllers/projectiles/shot.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "game/core/game_manager.h"
#include "game/core/level_steps.h"
#include "game/opponents/soldier_completion.h"

namespace game {
namespace {

enemycomplete& soldier_levels() { return find("GamePlay")->get<enemycomplete>(); }

void switch_image(ObjectRef image, bool on) { image->get<Image>().set_enabled(on); }

/// A figure's Animation sits on its model, somewhere below the object that walks.
Animation* find_animation(const Object& object) {
  // The object's own Animation comes first, then the search goes depth first through its children,
  // so the first one met in child order is used.
  Animation* found = object.try_get<Animation>();
  for (size_t i = 0; !found && i < object.children().size(); ++i) found = find_animation(object.child(i));
  return found;
}
Animation& animation_of(const Object& figure) {
  Animation* found = find_animation(figure);
  return found ? *found : figure.get<Animation>();
}

}  // namespace

bool projectileShooter::sees(float distance, float height_difference) {
  if (distance > reach) return false;
  return std::any_of(std::begin(bands), std::end(bands), [height_difference](const Band& band) {
    return height_difference > band.from && height_difference < band.to;
  });
}

void projectileShooter::on_start() { once = shooting = ikVari = false; }

void projectileShooter::on_update() {
  dist = glm::distance(object().position(), player->position());
  yposition = player->position().y - object().position().y;
  // Within reach but between the bands neither branch runs, so `once` keeps its value: an engaged
  // soldier stays engaged until the player is out of reach. After gameover distance no longer ends
  // the fight.
  if (sees(dist, yposition)) {
    once = true;
  } else if (dist > reach && !state().gameover) {
    once = false;
  }

  // This comes before the cycle is started below, so the shot leaves one update after the soldier
  // has turned and begun its animation.
  if (shooting) fire();

  auto* follower = object().try_get<controllers::PathFollower>();
  auto& animation = animation_of(object());
  // `ikVari` keeps a running cycle from being started again in every update.
  if (once && !ikVari) {
    ikVari = true;
    turn_to_player();
    if (follower) follower->pause();
    animation.play("GunPlay");
    StartShooting();
  } else if (!once && !ikVari && follower) {
    // Patrol resumes only when the soldier is disengaged and its last cycle has run out, so it
    // does not walk off between a shot and its rest.
    follower->resume();
    animation.play("Walk women");
  }
}

void projectileShooter::turn_to_player() {
  // The direction is flattened first, so the body turns about the vertical only and does not tilt
  // towards a higher or lower player.
  object().set_rotation(from_euler({0, heading_of(flat(player->position() - object().position())), 0}));
}

void projectileShooter::fire() {
  Object& muzzle = *gun;
  // Turned for each shot, since the player may have moved since the cycle began.
  turn_to_player();
  // The gun is aimed separately from the body and does tilt. The bullet takes its rotation and its
  // velocity from the gun, so this must come before both.
  muzzle.set_rotation(look_rotation(player->position() + y_axis * aim_height - muzzle.position()));
  projectile = scene().instantiate(bullet, muzzle.position(), muzzle.rotation());
  auto& flight = projectile->get<controllers::Shot>();
  flight.velocity = muzzle.forward() * bullet_speed;
  flight.shooter = object();
  if (!flash.empty()) scene().instantiate(flash, muzzle.position(), muzzle.rotation());
  object().get<AudioSource>().play();
  shooting = false;
}

// One cycle lasts 0.2 + 2 = 2.2 seconds. Each step schedules the next only while the tag is
// "Enemy"; with another tag the chain ends there and `ikVari` stays set.
void projectileShooter::StartShooting() {
  if (object().tag() != "Enemy") return;
  shooting = true;
  call_after(trigger_seconds, &projectileShooter::StopShooting);
}

void projectileShooter::StopShooting() {
  if (object().tag() != "Enemy") return;
  shooting = false;
  switch_image(Bloodimg, false);
  call_after(rest_seconds, &projectileShooter::FalseOnce);
}

void projectileShooter::FalseOnce() {
  switch_image(Bloodimg, false);
  ikVari = false;
}

Image& soldier_bar(const Object& soldier) { return soldier.child("Canvas").child(0).get<Image>(); }

void HealthPlayer::on_collision_enter(const Collision& hit) {
  const auto& levels = first_kind_levels;
  if (hit.other.tag() != "Enemy" || object().tag() != "Boss") return;
  if (std::find(std::begin(levels), std::end(levels), current_level()) == std::end(levels)) return;
  Object& part = hit.other;
  auto& soldier = part.parent()->get<projectileShooter>();
  // `left` is the count before this hit: 3, 2, 1, then 0, so the fourth hit kills. The three
  // before it take 1.002 off the bar, enough to empty a full one.
  const int left = soldier.counter--;
  Image& bar = soldier_bar(soldier.object());
  bar.set_fill_amount(bar.fill_amount() - first_kind_damage);
  animation_of(soldier.object()).play("Hit");
  if (left == 0) kill(soldier, part);
}

void HealthPlayer::on_trigger_enter(Collider& other) {
  if (object().tag() != "Enemy" || other.tag() != "Action") return;
  auto& soldier = object().parent()->get<projectileShooter>();
  animation_of(soldier.object()).play("Hit");
  Image& bar = soldier_bar(soldier.object());
  bar.set_fill_amount(bar.fill_amount() - second_kind_damage);
  // Counted apart from the first kind: from 8, the ninth hit of this kind kills.
  if (soldier.counter1-- == 0) kill(soldier, object());
}

void HealthPlayer::kill(projectileShooter& soldier, Object& part) {
  // The kill is counted inside the log call, so taking out the log line would also stop the count.
  debug_log("{}", ++state().enemy);
  soldier.set_enabled(false);
  // Only the part that was struck loses its collider; the body stays in the scene for the death
  // animation until the delayed destroy.
  part.get<BoxCollider>().set_enabled(false);
  if (auto* follower = soldier.object().try_get<controllers::PathFollower>()) follower->pause();
  animation_of(soldier.object()).play("Death");
  soldier.object().destroy(removal_delay);
}

void EnemyHealth::on_collision_enter(const Collision& hit) {
  // The bullet is spent on whatever it strikes, so it hurts the player once at most.
  if (hit.other.tag() != "Player" || state().gameover) return;
  hit.other.get<controllers::Shooter>().health -= health_damage;
  Image& health = Healthfilling->get<Image>();
  // It is the bar, not the Shooter's health, that decides the loss. A full bar lasts ten hits:
  // about 0.1 is left after the ninth.
  health.set_fill_amount(health.fill_amount() - bar_damage);
  switch_image(Bloodimg, true);
  call_after(flash_seconds, &EnemyHealth::Blood);
  if (health.fill_amount() > empty_below) return;
  // Set before the loss is shown, so that further bullets return at the top and cannot lose the
  // level twice.
  state().gameover = true;
  debug_log("kk");
  soldier_levels().control();
  wait();
}

void EnemyHealth::Blood() { switch_image(Bloodimg, false); }

void EnemyHealth::wait() {
  // A level that is already won, or has `pause` or `time` set, does not get the loss as well.
  if (state().gamewin || state().pause || state().time) return;
  debug_log("kk");
  lose_level();
}

void enemystop::on_update() {
  // The distance is kept up to date even after gameover, when the figure is otherwise left as it
  // was.
  zDist = glm::distance(players[0]->position(), object().position());
  if (state().gameover) return;
  auto& follower = object().get<controllers::PathFollower>();
  auto& animation = animation_of(object());
  if (zDist < halt_within) {
    follower.pause();
    animation.play("Idle");
  } else {
    follower.resume();
    animation.play("Walk");
  }
}

// The two branches undo each other, and the three settings of the Shooter have to change together.
// Any other value of `i` makes a press do nothing.
void weaponcount::down() {
  auto& shooter = player->get<controllers::Shooter>();
  if (i == 1) {
    shooter.set_enabled(false);
    shooter.always_aim = false;
    shooter.locomotion = controllers::Locomotion::free_movement;
    i = 2;
  } else if (i == 2) {
    shooter.set_enabled(true);
    shooter.always_aim = true;
    shooter.locomotion = controllers::Locomotion::strafing;
    i = 1;
  }
}

}  // namespace game
