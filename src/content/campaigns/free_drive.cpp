#include "content/campaigns/free_drive.h"

#include "content/campaigns/campaigns.h"
#include "content/campaigns/supplies.h"
#include "controllers/roads/lane.h"
#include "game/missions/fuel.h"

namespace content {
namespace {

/// The vehicle of the campaign that the player comes from.
VehicleChoice chosen_vehicle() {
  if (game::state().mode == rickshaw_mode) return {.kind = VehicleKind::rickshaw, .paint = palette::yellow};
  return VehicleChoice::bus(std::max(1, game::state().bus_Number));
}

}  // namespace

void add_free_drive(Stage& stage) {
  Object& vehicle = stage.add_vehicle(stage.level, chosen_vehicle(), stage.plan.free_drive_start);
  Stage::add_follow_camera(stage.vehicle_views, vehicle, driving_depth);
  if (game::Fuelanimation::price() > 0) add_fuel(stage, stage.level, vehicle, stage.plan.pumps);

  const Pose& start = stage.plan.free_drive_start;
  add_coins(stage, {start.point({0, 0, 8}), start.point({0, 0, 60})}, 1);
  for (const WorldPlan::Loop& loop : stage.plan.traffic_loops) {
    const std::vector<Vec3> lane = controllers::lane_round(loop, 2.5f, 7);
    add_coins(stage, lane, std::max(1, int(controllers::length_of(lane) / 250)));
  }
  stage.level.add<OnStart>(stage.start_driving());
}

}  // namespace content
