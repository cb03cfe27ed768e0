#pragma once

#include "content/campaigns/fruit/fruit_stops.h"

namespace content {

/// A level of pulling the fruit cart from stop to stop. The stops are as many as collectfruits has for the level.
struct FruitRun {
  int level;
  std::string_view title, text;
  Pose start;
  VehicleKind vehicle = VehicleKind::quad_bike;  ///< Or the rickshaw.
  std::vector<FruitStopPlan> stops;
  std::vector<Pose> gates{};
  bool solid_gates = true;
  bool barriers = true;   ///< An arm before each stop.
  int crates_aboard = 0;  ///< Of the first stop's goods, already on the cart: for a first stop that unloads.
  Weather weather = Weather::clear_day;
};

void build(Stage& stage, const FruitRun& run);

/// The first job of all: drive the quad bike to the cart and hitch it.
struct CartHitch {
  int level;
  std::string_view title, text;
  Pose start;
  Place cart;  ///< Where it stands, its drawbar towards the way that the bike comes.
  Weather weather = Weather::clear_day;
};

void build(Stage& stage, const CartHitch& hitch);

}  // namespace content
