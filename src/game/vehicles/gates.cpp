/*
 * Moves the gate and barriers with tweens as the vehicle's trigger contacts come and go. Staying
 * in a zone launches the opening move and leaving it launches the closing one, while entering
 * other zones changes the camera's far plane or shows an object.
 */
#include "game/vehicles/gates.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace game {

void GateOpen::on_trigger_enter(Collider& other) {
  // The two tags differ only in the case of their first letter: "Point" gives a view of 150,
  // "point" one of 75.
  if (other.tag() == "Point") {
    set_view(far_view);
  } else if (other.tag() == "point") {
    set_view(near_view);
  }
  if (other.tag() == "a1") {
    gateobj[zone_object]->set_active(true);
  } else if (other.tag() == "d1") {
    set_view(far_view);
    gateobj[zone_object]->set_active(false);
  }
}

void GateOpen::on_trigger_stay(Collider& other) {
  // Launched at every step; the same launch again leaves the running tween alone.
  if (other.tag() == "Gate1") {
    tween::move_to(*gateobj[gate], {.x = gate_open_x, .time = 2});
  } else if (other.tag() == "Collect") {
    tween::rotate_to(*gateobj[pick_up_barrier],
                     {.x = pick_up_open, .time = 1.5f, .ease = Ease::easeInBounce, .space = Space::world});
  } else if (other.tag() == "Drop") {
    tween::rotate_to(*gateobj[drop_barrier],
                     {.z = drop_open, .time = 1.5f, .ease = Ease::easeInBounce, .space = Space::world});
  }
}

void GateOpen::on_trigger_exit(Collider& other) {
  if (other.tag() == "Gate1") {
    tween::move_to(*gateobj[gate], {.x = gate_shut_x, .time = 2});
  } else if (other.tag() == "Collect") {
    // Each barrier keeps to the axis it opened on, x for pick-up and z for drop, and closes in 2
    // seconds after opening in 1.5.
    tween::rotate_to(*gateobj[pick_up_barrier],
                     {.x = pick_up_shut, .time = 2, .ease = Ease::easeOutBounce, .space = Space::world});
  } else if (other.tag() == "Drop") {
    tween::rotate_to(*gateobj[drop_barrier],
                     {.z = drop_shut, .time = 2, .ease = Ease::easeOutBounce, .space = Space::world});
  }
}

void GateOpen::set_view(float distance) const { gateobj[camera]->get<Camera>().far_plane = distance; }

}  // namespace game
