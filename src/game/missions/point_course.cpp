/*
 * Stops a vehicle at the points of a course and moves a tapped button out of the way. A trigger
 * goes through hold, which freezes the vehicle, hides its controls and sets pointstop in the
 * shared state; a course point then also snaps the vehicle to a spot from the table, and the end
 * of the course shows its own object and stops the clock. The button's update reads pointstop, so
 * a tap moves it only while the vehicle is held.
 */
#include "game/missions/point_course.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "game/core/hud.h"

namespace game {
namespace {

using Spot = levelcompl::Spot;

// In the space of the vehicle's parent. A yaw of 180 and one of -180 are the same heading.
constexpr Spot spots[] = {
    {1, 0, -345.672f, -73.282f, -180},                                                                          //
    {2, 0, -352.887f, -64, -90},        {2, 1, -356.019f, -72.028f, -180},                                      //
    {3, 0, -345.672f, -73.25f, -180},   {3, 1, -351.143f, -66.123f, 90},    {3, 2, -354.35f, -63.97f, -90},     //
    {3, 3, -356.019f, -71.978f, -180},                                                                          //
    {4, 0, -354.376f, -66.117f, 90},    {4, 1, -344.28f, -59.872f, 0},      {4, 2, -345.672f, -73.282f, -180},  //
    {4, 3, -352.887f, -64, -90},        {4, 4, -351.102f, -66.118f, 90},    {4, 5, -360.428f, -57.023f, 0},     //
    {5, 0, -357.343f, -66.224f, 90},    {5, 1, -344.925f, -49.696f, -90},                                       //
    {6, 0, -351.148f, -66.113f, 90},    {6, 1, -359.276f, -69.722f, 180},   {6, 2, -348.358f, -63.979f, -90},   //
    {7, 0, -345.672f, -73.282f, -180},  {7, 1, -342.258f, -50.932f, 0},     {7, 2, -356.73f, -63.974f, -90},    //
    {7, 3, -343.67f, -72.51f, -180},                                                                            //
    {8, 0, -357.342f, -66.2f, 90},      {8, 1, -359.24f, -69.71f, -180},    {8, 2, -341.207f, -57.296f, 180},   //
    {8, 3, -358.23f, -60.468f, 180},    {8, 4, -349.778f, -56.192f, 180},                                       //
    {9, 0, -346.39f, -56.769f, 180},    {9, 1, -357.19f, -57.83f, 180},     {9, 2, -357.079f, -72.736f, 180},   //
    {9, 3, -346.41f, -59.269f, 180},    {9, 4, -360.43f, -56.979f, 0},      {9, 5, -349.869f, -60.907f, -180},  //
    {10, 0, -352.735f, -69.16f, -180},  {10, 1, -359.246f, -72.703f, -180}, {10, 2, -343.368f, -57.208f, -180},
    {10, 3, -354.235f, -61.812f, -180}, {10, 4, -352.73f, -72.667f, -180},  {10, 5, -345.599f, -63.776f, -90},
    {10, 6, -346.998f, -57.488f, 0},                                                                         //
    {11, 0, -347.101f, -72.7f, -180},   {11, 1, -344.157f, -49.67f, 90},    {11, 2, -360.44f, -60.092f, 0},  //
    {11, 3, -351.42f, -59.984f, -180},  {11, 4, -345.518f, -49.676f, -90},  {11, 5, -350.553f, -69.954f, -180},
    {11, 6, -354.22f, -56.25f, -180},   {11, 7, -349.279f, -69.784f, -180},  //
    {12, 0, -349.187f, -72.747f, -180}, {12, 1, -345.76f, -69.664f, -180},  {12, 2, -352.887f, -64, -90},
    {12, 3, -356.027f, -69.535f, -180}, {12, 4, -355.07f, -60.149f, -180},  {12, 5, -346.984f, -57.497f, 0},
    {12, 6, -347.289f, -76.95f, -90},   {12, 7, -354.32f, -63.97f, -90},    {12, 8, -351.447f, -57.384f, 180},  //
    {12, 9, -355.013f, -57.387f, 180},
};

/// How far a tap on a button reaches, and how far the button then flies, in metres.
constexpr float tap_reach = 100;

}  // namespace

// Level 1 has a single row, so its point is forced to 0 and a point of 3 finds the same spot.
// Elsewhere both numbers must match: level 3, point 2 gives x -354.35, z -63.97 and yaw -90, while
// level 3, point 4 has no row and gives null.
const Spot* levelcompl::spot_for(int level, int point) {
  if (level == 1) point = 0;
  return row_where(spots, [=](const Spot& spot) { return spot.level == level && spot.point == point; });
}

void levelcompl::on_trigger_enter(Collider& other) {
  if (other.tag() == "Point") {
    hold(other);
    // The vehicle is held by now, so a point without a row leaves it stopped where it touched the
    // trigger.
    if (const Spot* spot = spot_for(current_level(), state().point))
      LocalPose{{spot->x, spot_height, spot->z}, spot->yaw}.put(object());
  } else if (other.tag() == "endingpoint") {
    hold(other);
    // Slot 6 lies outside both sets that hold hides, so it can be shown after that call.
    control[end_object]->set_active(true);
    state().b_IsTimeEnable = false;
    hud::show_clock(false);
  }
}

void levelcompl::hold(Collider& trigger) {
  // With the trigger off, the vehicle standing in it cannot enter it again.
  trigger.object().set_active(false);
  hold_body(object());
  state().pointstop = true;
  state().course_resumes = true;  // From here on a continue goes on from the point where the course stands.
  control.set_scale(shrunk_controls, 0);
  control.switch_off(hidden_controls);
}

void buttoncode::on_start() { col = object().get<Collider>(); }

void buttoncode::on_update() {
  for (const FingerEvent& finger : input().finger_events()) {
    // Only the first contact counts; a finger that is dragged or lifted over the button does
    // nothing.
    if (finger.phase != FingerEvent::Phase::down) continue;
    const Ray ray = Camera::main()->ray_through(finger.position);
    debug_log("{}", col->tag());
    const auto hit = raycast(ray, tap_reach, {.triggers = true});
    // The empty hit is ruled out first, since the next test reads its collider. That collider must
    // be this object's own, not just another one tagged "Ok".
    if (!hit || hit->collider != &*col || col->tag() != "Ok" || !state().pointstop) continue;
    debug_log("jjj");
    btnok();
    object().set_position(ray.at(tap_reach));
  }
}

// Only logs; on_update does the move itself.
void buttoncode::btnok() { debug_log("jjj"); }

}  // namespace game
