/*
 * Drives the cart from button flags that the press and release methods set and on_update reads
 * every frame, and separately ends a level when the player enters its arrival trigger.
 */
#include "game/vehicles/ice_cream_cart.h"

#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/game_controller.h"

namespace game {

void CapsuleManController1::on_update() {
  // A turn is an amount per frame, which must not go on behind a dialog.
  if (game_clock().delta() == 0) return;
  if (move1) {
    debug_log("left");
    speed1 = travel_speed;
    speed = 10;
    find("ice cram cycle")->translate(z_axis * speed1 * game_clock().delta());
  }
  if (right1) {
    debug_log("left1");
    find("ice cram cycle")->get<Animation>().play("Ice cream Cycle");
    turn(1);
  }
  if (left1) {
    debug_log("right");
    turn(-1);
  }
}

// The cart turns by a fixed 0.8 degrees a frame, 48 degrees a second at 60 frames, while the
// wheels spin by elapsed time. With both buttons held the two turns cancel out.
void CapsuleManController1::turn(float side) {
  speed1 = 0.8f;
  speed = 150;
  object().rotate(y_axis * side * degrees_per_frame);
  for (const char* wheel : {"Plane033", "Plane034"}) find(wheel)->rotate(x_axis * speed * game_clock().delta());
}

void CapsuleManController1::leftdown() {
  left1 = true;
  debug_log("left1");
}

void CapsuleManController1::leftup() {
  left1 = false;
  debug_log("left2");
}

void CapsuleManController1::rightdown() {
  right1 = true;
  debug_log("right");
}

void CapsuleManController1::rightup() {
  right1 = false;
  debug_log("right1");
}

void characterCollider::on_trigger_enter(Collider& other) {
  debug_log("BEFORE CONDITIOn{}", other.name());
  state().b_IsDialogOpened = false;
  if (other.tag() != "MissionCollider") return;
  debug_log("Arrowhandler is false>>");
  const int level = current_level();
  // At level 5 only "Collider5" counts. The range test also guards the use of the level as an
  // index into go_Level below.
  if (level < first_level || level > last_level || other.name() != formatted("Collider{}", level)) return;
  level == last_level ? level_controller().ShowLevelCompleteDialog() : level_controller().ShowAnimation();
  state().go_Level[size_t(level)]->set_active(false);
}

}  // namespace game
