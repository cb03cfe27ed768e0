#pragma once

#include "content/campaigns/stage.h"
#include "game/missions/bus_stops.h"

namespace content {

/// A passenger route. What happens at each stop is Parkingnew's to say, so a level has as many stops as it has steps.
struct BusRoute {
  int level;
  std::string_view title{}, text{};
  Pose start;
  std::vector<Place> stops;
  Weather weather = Weather::clear_day;
  bool carries_children = false;
  float fuel = 1;  ///< In the tank at the start.
};

void build(Stage& stage, const BusRoute& route);

/// A bus on its route, with the stops from stage `first_count` on.
struct BusService {
  Object& bus;
  Object& first_stop;  ///< Switched off, like the others.
  std::vector<Vec3> way;
};
BusService add_bus_service(Stage& stage, Object& parent, const BusRoute& route, int first_count);

/// The bus that was chosen in the menu.
VehicleChoice players_bus();
/// Makes a vehicle stop at bays tagged "Parking", with spares in all the slots that are the level's to fill.
game::Parkingnew& add_parking(Stage& stage, Object& vehicle, std::string waiting_text);

}  // namespace content
