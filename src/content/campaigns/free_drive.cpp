/*
 * Sets up driving without a mission: it works out the vehicle from the saved game state, places it
 * at the world's start, and adds fuel and coins. A bike is looked for first, and only if there is
 * none is the car, rickshaw or bus worked out.
 */
#include "content/campaigns/free_drive.h"

#include "content/campaigns/campaigns.h"
#include "content/campaigns/supplies.h"
#include "content/screens/vehicle_screens.h"
#include "controllers/roads/lane.h"
#include "game/core/level_steps.h"
#include "game/missions/fuel.h"

namespace content {
namespace {

/// The vehicles of the selection, by `carsno`.
struct SelectionVehicle {
  int carsno;
  VehicleChoice choice;
};
// These numbers share one range with the bikes below, which take 0 and 1, so a number may stand in
// only one of the tables.
const SelectionVehicle selection_vehicles[] = {
    {2, {.kind = VehicleKind::hatchback, .paint = palette::red}},
    {3, {.kind = VehicleKind::rickshaw, .paint = palette::yellow}},
    {4, VehicleChoice::bus(1)},
};
struct SelectionBike {
  int carsno;
  BikeKind kind;
  Color paint;
};
const SelectionBike selection_bikes[] = {{0, BikeKind::motorbike, palette::red},
                                         {1, BikeKind::bicycle, palette::green}};

/// The bike chosen on the vehicle selection, if it was one.
const SelectionBike* chosen_bike() {
  const game::GameManager& record = game::state();
  // Null also comes back for a number that is no bike's: 2 finds no row here and becomes the
  // hatchback in chosen_vehicle.
  if (record.vehicle_list != game::selection_vehicles) return nullptr;
  return game::row_where(selection_bikes, [&](const auto& row) { return row.carsno == record.carsno; });
}

/// The vehicle of the screen that the player comes from: the showroom, the vehicle selection or a campaign.
VehicleChoice chosen_vehicle() {
  const game::GameManager& record = game::state();
  // A showroom car is returned as it is, without the bus livery below.
  if (record.vehicle_list == game::showroom_cars) return showroom_car(record.carsno);
  // The fallback for a campaign, and for a selection number that has no row.
  VehicleChoice choice = record.mode == rickshaw_mode
                             ? VehicleChoice{.kind = VehicleKind::rickshaw, .paint = palette::yellow}
                             : VehicleChoice::bus(1);
  if (record.vehicle_list == game::selection_vehicles) {
    const auto* row = game::row_where(selection_vehicles, [&](const auto& row) { return row.carsno == record.carsno; });
    if (row) choice = row->choice;
  }
  // Overrides the livery given above for any bus; a bus_Number of 0 or less becomes 1.
  if (choice.kind == VehicleKind::bus) choice.livery = std::max(1, record.bus_Number);
  return choice;
}

}  // namespace

void add_free_drive(Stage& stage) {
  const SelectionBike* bike = chosen_bike();
  Object& vehicle = bike ? stage.add_bike(stage.level, bike->kind, bike->paint, stage.plan.free_drive_start)
                         : stage.add_vehicle(stage.level, chosen_vehicle(), stage.plan.free_drive_start);
  Stage::add_follow_camera(stage.vehicle_views, vehicle, driving_depth);
  // With a price of zero there is neither a gauge nor a pump to set up.
  if (game::Fuelanimation::price() > 0) add_fuel(stage, stage.level, vehicle, stage.plan.pumps);

  const Pose& start = stage.plan.free_drive_start;
  // A first line of coins straight ahead, from 8 to 60 in front of the start.
  add_coins(stage, {start.point({0, 0, 8}), start.point({0, 0, 60})}, 1);
  for (const WorldPlan::Loop& loop : stage.plan.traffic_loops) {
    const std::vector<Vec3> lane = controllers::lane_round(loop, 2.5f, 7);
    // One for each full 250 of lane, but at least one: a lane of 1100 gives 4 and one of 200 gives
    // 1.
    add_coins(stage, lane, std::max(1, int(controllers::length_of(lane) / 250)));
  }
  stage.level.add<OnStart>(stage.start_driving());
}

}  // namespace content
