/*
 * Builds the steering arrows and pedals at fixed places, so that they lie under the same thumbs in
 * each vehicle. Two private builders give a pad its look, size and keyboard key; the public
 * functions fill in the position, picture and word.
 */
#include "content/hud/pads.h"

namespace content::ui {
namespace {

// The machine keys are stacked above this height with a 2.15 of their own, so a change here must
// be made there too.
constexpr float arrow_size = 2.15f;

Button& add_arrow(Object& parent, std::string name, float x, char32_t icon, Key key) {
  Button& arrow =
      add_pad(parent, std::move(name), {x, margin + arrow_size / 2}, Vec2{arrow_size}, glass_look(0.6f, icon));
  arrow.keys = key;
  return arrow;
}

Button& add_pedal(Object& parent, std::string name, Vec2 position, Vec2 size, Color color, char32_t icon,
                  std::string word, Key key) {
  Look look = glass_look(0.5f);
  look.fill = color.with_alpha(0.78f);
  look.fill_below = color.shaded(0.75f).with_alpha(0.78f);
  Button& pedal = add_pad(parent, std::move(name), position, size, look);
  pedal.keys = key;
  add_icon(pedal.object(), icon, {0, 0.25f}, size.y * 0.46f);
  add_text(pedal.object(), std::move(word), {0, 0.42f - size.y / 2}, {.size = 0.36f});
  return pedal;
}

}  // namespace

Button& add_left_arrow(Object& lower_left, std::string name) {
  return add_arrow(lower_left, std::move(name), margin + arrow_size / 2, icons::left, key_left);
}

Button& add_right_arrow(Object& lower_left, std::string name) {
  // Leaves a gap of 0.2: the left arrow ends at margin + 2.15, and this one, centred at margin +
  // 3.425, begins at margin + 2.35.
  return add_arrow(lower_left, std::move(name), margin + arrow_size * 1.5f + 0.2f, icons::right, key_right);
}

Button& add_throttle(Object& lower_right, std::string name, Color color, char32_t icon, std::string word) {
  return add_pedal(lower_right, std::move(name), throttle_position, throttle_size, color, icon, std::move(word),
                   key_up);
}

Button& add_brake(Object& lower_right, std::string name, char32_t icon, std::string word) {
  return add_pedal(lower_right, std::move(name), brake_position, brake_size, palette::red, icon, std::move(word),
                   key_down);
}

}  // namespace content::ui
