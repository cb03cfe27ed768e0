/*
 * Turns what is asked for between two frames into input for the game. hold() and touch() only mark
 * fingers as wanted; report() compares that with what is already down, sends the phases and clears
 * the marks, so each request lasts for one frame.
 */
#include "playtest/hands.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace playtest {

Control* showing_control(std::string_view name) {
  const ObjectRef object = find(name);
  Control* control = object ? object->try_get<Control>() : nullptr;
  return control && control->is_showing() ? control : nullptr;
}

Vec2 plane_point_of(Vec3 world_point) { return Vec2{Camera::topmost()->to_plane(world_point)}; }

void Hands::hold(const Control* control, std::optional<Vec2> point) {
  // touch() stores null as the purpose, so a null control would match a numbered finger in the
  // search below.
  if (!control) return;
  const Vec2 place = point.value_or(control->object().position());
  const auto finger =
      std::find_if(fingers_.begin(), fingers_.end(), [=](const Finger& f) { return f.purpose == control; });
  if (finger == fingers_.end()) return fingers_.push_back({control, next_id_++, place});
  // A finger that the control has let go of, or never got, must be lifted before it can press again.
  finger->wanted = !finger->down || control->is_held();
  finger->point = place;
}

void Hands::touch(int id, Vec2 point) {
  const auto finger = std::find_if(fingers_.begin(), fingers_.end(), [=](const Finger& f) { return f.id == id; });
  if (finger == fingers_.end()) return fingers_.push_back({nullptr, id, point});
  finger->wanted = true;
  finger->point = point;
}

void Hands::report() {
  using Phase = FingerEvent::Phase;
  for (Finger& finger : fingers_) {
    // A finger asked for in two frames and not in the third gives down, move, up.
    const Phase phase = !finger.wanted ? Phase::up : finger.down ? Phase::move : Phase::down;
    input().report_finger(phase, finger.id, input().screen().to_pixel(finger.point));
    finger.down = std::exchange(finger.wanted, false);
  }
  // Only after the loop, so that a lifted finger has sent its up. The next hold() then gets a new
  // id.
  std::erase_if(fingers_, [](const Finger& finger) { return !finger.down; });
  input().report_tilt(std::exchange(tilt_, 0));
  input().report_key(key_back, std::exchange(back_, false));
}

}  // namespace playtest
