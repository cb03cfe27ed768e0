#pragma once

#include "content/campaigns/stage.h"

namespace content {

/// A level of pedalling the cart to the waiting children.
struct Delivery {
  int level;
  std::string_view title, text;
  std::string_view hint = "Pedal to the children";  ///< The guide's line for the whole ride.
  std::vector<Vec2> corners;                        ///< Of the way, as (x, z).
  std::vector<float> roadworks{};  ///< Metres along it at which half the path is blocked, on alternate sides.
  Weather weather = Weather::clear_day;

  Pose destination() const;
};

void build(Stage& stage, const Delivery& delivery);

}  // namespace content
