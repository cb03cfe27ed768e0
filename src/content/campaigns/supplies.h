#pragma once

#include <vector>

#include "content/campaigns/stage.h"

/// What the player gathers on the way: coins, time and fuel.
namespace content {

struct CoinSettings {
  float gap = 5;  ///< Metres from one coin of a row to the next.
  float size = 1.15f;
};

/// That many rows of four coins, spread along a route and clear of the goals.
void add_coins(Stage& stage, const std::vector<Vec3>& route, int rows, const CoinSettings& settings = {});

/// Three time pick-ups along a route, which `vehicle` collects.
void add_time_pickups(Stage& stage, Object& vehicle, const std::vector<Vec3>& route);

/// Coins along a driving route, and time pick-ups too if it is a longer one.
void add_route_supplies(Stage& stage, Object& vehicle, const std::vector<Vec3>& route);

/// Gives a vehicle its tank and the HUD its gauge, and opens the pumps below `parent`. Returns the gauge's object.
Object& add_fuel(Stage& stage, Object& parent, Object& vehicle, const std::vector<Place>& pumps, float in_tank = 1);

/// The camera, sound and fuel can of a refuel, below the vehicle and switched off. Its default clip plays it.
Object& add_refuelling_scene(Object& vehicle);

}  // namespace content
