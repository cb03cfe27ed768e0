/*
 * Turns the frame's finger events and held keys into presses, drags and releases. begin() opens a
 * grip, drag() repeats in each frame while it lasts, and end() closes it; all three tell the
 * control first and the object's behaviours afterwards. route() takes fingers before keys, so a
 * control that a finger has just taken is already held when the keys look for one.
 */
#include "engine/ui/touch_router.h"

#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/scene/dispatcher.h"

namespace engine {
namespace {

/// These keys press what appears while they are held. The others must be struck anew, so that one stroke never
/// answers two dialogs.
constexpr KeySet steady_keys = key_left | key_right | key_up | key_down;

// A miss, or having no camera, gives an empty reference, for which begin() makes no grip.
ObjectRef collider_under(Vec2 plane_point) {
  const Ref<Camera> camera = Camera::topmost();
  if (!camera) return {};
  const auto hit = raycast(camera->ray_through(plane_point), camera->far_plane, {.triggers = true});
  return hit ? ObjectRef(hit->collider->object()) : ObjectRef();
}

}  // namespace

void TouchRouter::route(const Input& input) {
  for (const FingerEvent& event : input.finger_events()) route_finger(event);
  route_keys(input.keys_held());
  for (Grip& grip : grips_) {
    if (!grip.object || (grip.control && !grip.control->is_showing())) end(grip, false);
    drag(grip);
  }
  // Ended grips are removed only here, after the loops that walk the list.
  std::erase_if(grips_, [](const Grip& grip) { return grip.ended; });
}

void TouchRouter::route_finger(const FingerEvent& event) {
  if (event.phase == FingerEvent::Phase::down) {
    Control* control = Control::at(event.position);
    // A second finger on a held control gets no grip, so its later events find nothing to act on.
    if (control && control->is_held()) return;
    return begin({event.finger, event.position, control ? control->object() : collider_under(event.position), control});
  }
  for (Grip& grip : grips_) {
    // Passing over ended grips lets a finger that lifts and touches again within one frame reach
    // its new grip.
    if (grip.finger != event.finger || grip.ended) continue;
    if (event.phase == FingerEvent::Phase::cancel) return end(grip, false);
    grip.position = event.position;
    if (event.phase == FingerEvent::Phase::move) return;
    // A lever must learn where the finger ended, even in a tap shorter than a frame.
    drag(grip);
    return end(grip, true);
  }
}

void TouchRouter::route_keys(KeySet keys) {
  // A key counts when it is newly down or is steady. If left and a key outside steady_keys stay
  // held from the last frame, only left remains.
  auto unclaimed = KeySet(keys & (steady_keys | ~keys_));
  keys_ = keys;
  for (Grip& grip : grips_) {
    if (grip.finger != keyboard || !grip.control) continue;
    if (!(grip.control->keys & keys)) end(grip, true);
    unclaimed &= KeySet(~grip.control->keys);
  }
  if (!unclaimed) return;
  for (Control* control : Control::showing()) {
    if (!(control->keys & unclaimed) || control->is_held() || !control->is_reachable()) continue;
    // Claimed at once, so a later control that shares the key is not pressed by the same stroke.
    unclaimed &= KeySet(~control->keys);
    begin({keyboard, control->object().position(), control->object(), control});
  }
}

void TouchRouter::begin(Grip grip) {
  if (!grip.object) return;
  grips_.push_back(grip);
  if (Control* control = grip.control.get()) {
    control->held_ = true;
    dispatcher().run(*control, "a press", [&] { control->pressed(touch_of(grip)); });
  }
  dispatcher().notify(*grip.object, Handler::pointer_down, &Behaviour::on_pointer_down, grip.position);
}

void TouchRouter::drag(Grip& grip) {
  if (grip.ended || !grip.object) return;
  if (Control* control = grip.control.get(); control && control->is_showing()) {
    dispatcher().run(*control, "a drag", [&] { control->dragged(touch_of(grip)); });
  }
  dispatcher().notify(*grip.object, Handler::pointer_drag, &Behaviour::on_pointer_drag, grip.position);
}

void TouchRouter::end(Grip& grip, bool lifted) {
  if (std::exchange(grip.ended, true) || !grip.object) return;
  if (Control* control = grip.control.get()) {
    // Sliding off the control before lifting gives false, as do a cancelled touch and a control
    // that was hidden. A key has no position to slide away, so covers() is not asked.
    const bool completed =
        lifted && control->is_showing() && (grip.finger == keyboard || control->covers(grip.position));
    control->held_ = false;
    dispatcher().run(*control, "a release", [&] { control->released(completed); });
  }
  dispatcher().notify(*grip.object, Handler::pointer_up, &Behaviour::on_pointer_up, grip.position);
}

Control::Touch TouchRouter::touch_of(const Grip& grip) const {
  if (grip.finger == keyboard) return {Vec2{0}, key_direction(keys_ & grip.control->keys)};
  return {grip.object->to_local({grip.position, grip.object->position().z}), std::nullopt};
}

}  // namespace engine
