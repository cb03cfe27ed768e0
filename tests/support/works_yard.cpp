/*
 * Sets out one work machine at a fixed place in the Town as a gameplay scene of its own. Building
 * the scene first writes the mode, environment and level into the shared game state, and then lays
 * out the chosen trial on a Stage. A trial adds its machine, any work that goes with it and an
 * opening text, and finishing the stage comes last for all of them.
 */
#include "support/works_yard.h"

#include "content/campaigns/campaigns.h"
#include "content/campaigns/machines.h"
#include "content/campaigns/story.h"
#include "content/worlds/town/town_plan.h"

namespace content {
namespace {

constexpr Pose works_yard{{46, 0, -134}, 90};

void build_trial(MachineTrial trial) {
  Stage stage(world_of(town_environment));
  switch (trial) {
    case MachineTrial::digger:
      add_dig_site(stage, add_digger(stage, works_yard), game::current_level() == 1 ? 3 : 5, {works_yard});
      add_opening(stage, "Dig It", "Dig out the heaps behind the digger and tip the soil on the pile.");
      break;
    case MachineTrial::dump_truck: {
      Object& next = stage.add_parked_vehicle(stage.level, {.kind = VehicleKind::pickup}, works_yard.moved({6, 0, 0}));
      // The pick-up and its camera start inactive and are handed to the dump truck as what the
      // player drives next.
      next.set_active(false);
      Object& camera = Stage::add_follow_camera(stage.vehicle_views, next, driving_depth);
      camera.set_active(false);
      add_dump_truck(stage, works_yard, {next, camera, spare(), spare()});
      add_opening(stage, "Tip It", "Tip the load, then drive on in the pick-up.");
      break;
    }
    case MachineTrial::excavator:
      add_crusher(stage, add_excavator(stage, works_yard), 24, {works_yard});
      add_opening(stage, "Crush It", "Feed twenty rocks into the crusher with the excavator's grab.");
      break;
    case MachineTrial::forklift:
      add_forklift(stage, works_yard);
      add_opening(stage, "Lift It", "Raise and lower the forks.");
      break;
    case MachineTrial::crane:
      add_crane(stage, works_yard);
      add_opening(stage, "Swing It", "Swing the crane's jib round.");
      break;
    case MachineTrial::loader:
      add_loader(stage, works_yard);
      add_opening(stage, "Load It", "Swing the loader's arms and tilt its bucket.");
      break;
  }
  // Each case breaks out to here, so a new trial must do so too.
  stage.finish();
}

}  // namespace

SceneRecipe works_yard_scene(MachineTrial trial, int level) {
  return {.name = "WorksYard",
          .preparations = [] { return world_of(town_environment).preparations(); },
          .build =
              [trial, level] {
                // The record is filled in before the trial is built, because the digger's trial
                // asks for the current level.
                game::GameManager& record = game::state();
                record.mode = car_mode;
                record.environment = town_environment;
                record.i_CurrentLevel = level;
                record.i_GameMode = game::story_mode;
                build_trial(trial);
              }};
}

}  // namespace content
