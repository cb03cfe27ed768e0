/*
 * Builds a pad of five buttons in the lower corners of the screen and ties each of them to two
 * bikes at once. The buttons go into one array, so that a single loop wires them all.
 */
#include "content/hud/bike_controls.h"

#include "content/hud/pads.h"
#include "game/vehicles/bike_pad.h"

namespace content::ui {
namespace {

constexpr float shift_size = smallest_button + 0.15f;
/// Above the throttle, where the right thumb slides up to it.
constexpr Vec2 shift_position{throttle_position.x, margin + throttle_size.y + 0.2f + shift_size / 2};

// The button's object gets its own controller, which holds both bikes; no state is shared between
// the buttons.
void drive_both(Button& button, ObjectRef bike, ObjectRef second_bike) {
  game::Controller_bike_qib& pad = button.object().add<game::Controller_bike_qib>();
  pad.PLAYER = bike;
  pad.PLAYER1 = second_bike;
}

}  // namespace

Object& add_bike_pad(Object& parent, ObjectRef bike, ObjectRef second_bike) {
  Object& pad = add_group(parent, "BikePad");
  Object &lower_left = add_anchor(pad, {-1, -1}), &lower_right = add_anchor(pad, {1, -1});
  Button* const buttons[] = {
      &add_left_arrow(lower_left, "Left"),
      &add_right_arrow(lower_left, "Right"),
      &add_throttle(lower_right, "Forward"),
      &add_brake(lower_right, "Backward"),
      &add_pad(lower_right, "Shift", shift_position, Vec2{shift_size}, glass_look(0.5f)),
  };
  // Index 4 is the shift button, the last in the array above; a button inserted before it would
  // take its icon, word and key.
  add_icon(buttons[4]->object(), icons::fast_forward, {0, 0.18f}, shift_size * 0.42f);
  add_text(buttons[4]->object(), "SHIFT", {0, 0.3f - shift_size / 2}, {.size = 0.3f});
  buttons[4]->keys = key_action;
  for (Button* button : buttons) drive_both(*button, bike, second_bike);
  return pad;
}

}  // namespace content::ui
