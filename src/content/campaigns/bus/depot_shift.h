#pragma once

#include <optional>

#include "content/campaigns/bus/bus_route.h"

namespace content {

/// A level of walking to vehicles and parking them. Each vehicle stands in the yard where the last was left.
struct DepotShift {
  struct Move {
    VehicleChoice vehicle;  ///< A bus gets the player's livery.
    Pose from;
    Place to;
  };

  int level;
  std::string_view title, text;
  Pose start;
  std::vector<Vec3> tickets{};  ///< To take before the first vehicle comes.
  std::vector<Move> moves;
  std::string_view later_text{};       ///< After the tickets, or before the last leg.
  std::optional<BusRoute> last_leg{};  ///< In a bus, after the last move.
  Weather weather = Weather::clear_day;
};

void build(Stage& stage, const DepotShift& shift);

}  // namespace content
