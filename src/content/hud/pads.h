#pragma once

#include "content/hud/widgets.h"

/// The pads that every vehicle has in the same places: two arrows at the left thumb, two pedals at the right.
namespace content::ui {

inline constexpr Vec2 throttle_size{2.0f, 2.8f}, brake_size{2.0f, 1.9f};
/// From the lower right corner.
inline constexpr Vec2 throttle_position{-margin - throttle_size.x / 2, margin + throttle_size.y / 2};
inline constexpr Vec2 brake_position{throttle_position.x - 2.25f, margin + brake_size.y / 2};
inline constexpr Vec2 above_brake{brake_position.x, margin + brake_size.y + 0.2f + smallest_button / 2};

Button& add_left_arrow(Object& lower_left, std::string name);
Button& add_right_arrow(Object& lower_left, std::string name);
Button& add_throttle(Object& lower_right, std::string name, Color color = palette::green,
                     char32_t icon = icons::forward, std::string word = "GO");
Button& add_brake(Object& lower_right, std::string name, char32_t icon = icons::reverse, std::string word = "BRAKE");

}  // namespace content::ui
