#include "content/campaigns/site/building_site.h"

#include <algorithm>

#include "content/campaigns/machines.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/site/site_levels.h"
#include "content/campaigns/stage.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/worlds/farm/farm_plan.h"
#include "engine/base/text.h"
#include "engine/physics/rigidbody.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/scenery/route_guide.h"

namespace content::site {
namespace {

using namespace farm;

/// A level of driving a machine to where it works, and then working it by its keys until the work is done.
struct SiteJob {
  enum Work { dig, crush, tip };

  int level;
  std::string_view title, text;
  Work work;
  Pose start;
  Place spot;      ///< Where the machine stands to work, facing the way it works.
  int loads = 0;   ///< Heaps to dig, or rocks beside the crusher.
  Pose next{};     ///< Where the vehicle that takes over from the dump truck is parked.
  Place second{};  ///< Where that vehicle is driven.
  Weather weather = Weather::clear_day;
};

const SiteJob jobs[] = {
    {.level = 1,
     .title = "Dig It",
     .text = "Drive the digger to the building site, then dig out three loads and tip them on the pile.",
     .work = SiteJob::dig,
     .start = lane({20, -60}, south),
     .spot = farm::building_site,
     .loads = 3},
    {.level = 2,
     .title = "Tip and Go",
     .text = "Drive the dump truck to the building site and tip its soil, then take the pick-up to the depot.",
     .work = SiteJob::tip,
     .start = lane({20, -60}, south),
     .spot = farm::building_site,
     .next = {{62, 0, -136}, north},
     .second = machine_depot},
    {.level = 3,
     .title = "Quarry Run",
     .text = "Drive the dump truck to the quarry and tip the spoil, then take the pick-up to the building site.",
     .work = SiteJob::tip,
     .start = lane({-200, 60}, south),
     .spot = quarry,
     .next = {{-138, 0, -136}, north},
     .second = farm::building_site},
    {.level = 5,
     .title = "Feed the Crusher",
     .text = "Drive the excavator to the quarry, then feed twenty rocks into the crusher's hopper.",
     .work = SiteJob::crush,
     .start = lane({-200, -100}, south),
     .spot = quarry,
     .loads = 32},
    {.level = 10,
     .title = "Foundations",
     .text = "Drive the digger to the building site, then dig out five loads and tip them on the pile.",
     .work = SiteJob::dig,
     .start = lane({130, -40}, south),
     .spot = farm::building_site,
     .loads = 5},
};

}  // namespace

void add_work_bay(Stage& stage, const Machine& machine, VehicleKind kind, const Place& spot,
                  std::vector<ObjectRef> work) {
  Object& bay = add_bay(stage.level, spot, vehicle_size(kind), "WorkBay",
                        {icons::dig, palette::orange, formatted("Drive to the {}", spot.name)});
  bay.set_active(true);
  // Within this of the bay's centre the machine has arrived; long machines stop further from it.
  const float arrived = std::max(2.2f, vehicle_size(kind).z * 0.4f);
  // Until it is there the keys stay away, and once it is there the driving controls go.
  machine.keys.add<ui::EachFrame>([&keys = machine.keys, &bay] {
    if (bay.active()) keys.set_local_scale(0);
  });
  machine.coach.next = [&bay, rule = std::move(machine.coach.next)] {
    return bay.active() || !rule ? ObjectRef() : rule();
  };
  bay.add<ui::EachFrame>([&bay, machine = ObjectRef(machine.vehicle), driving = stage.hud.controls.driving, spot,
                          arrived, work = std::move(work)] {
    if (flat_distance(machine->position(), spot.position) > arrived) return;
    machine->get<Rigidbody>().set_velocity(Vec3{0});
    machine->get<Rigidbody>().set_angular_velocity(Vec3{0});
    machine->set_position(spot.position + y_axis * (machine->position().y - spot.position.y));
    machine->set_local_euler({0, spot.heading, 0});
    game::hold_body(*machine);
    bay.set_active(false);
    driving->set_local_scale(0);
    for (const ObjectRef& goal : work) {
      if (goal) goal->set_active(true);
    }
  });
}

namespace {

/// The dump truck tips at its bay and hands over to a pick-up, which ends the level at the second stop.
void build_tipping(Stage& stage, const SiteJob& job) {
  Object& next = stage.add_parked_vehicle(stage.level, {.kind = VehicleKind::pickup}, job.next);
  next.set_active(false);
  Object& camera = Stage::add_follow_camera(stage.vehicle_views, next, driving_depth);
  camera.set_active(false);
  Object& second = add_bay(stage.level, job.second, vehicle_size(VehicleKind::pickup), "SecondStop",
                           {icons::flag, palette::blue, formatted("Drive to the {}", job.second.name)});
  const Machine truck = add_dump_truck(stage, job.start, {next, camera, second, spare()});
  add_work_bay(stage, truck, VehicleKind::dump_truck, job.spot, {});

  // The pick-up is let go once it is the player's, and its arrival wins.
  const auto win = stage.win_on_arrival();
  second.add<ui::EachFrame>([&second, next = ObjectRef(next), spot = job.second, win, released = false]() mutable {
    if (!next->active()) return;
    if (!std::exchange(released, true)) game::free_vehicle(*next);
    if (flat_distance(next->position(), spot.position) > 2.2f) return;
    second.set_active(false);
    win();
  });
  add_route_supplies(stage, truck.vehicle, stage.route_through({job.start, job.spot}));
  add_route_supplies(stage, next, stage.route_through({job.next, job.second}));
}

void build_level(Stage& stage, int level) {
  const SiteJob& job = *game::row_for_level(jobs, level);
  if (job.work == SiteJob::tip) {
    build_tipping(stage, job);
    stage.set_weather(job.weather);
    return add_opening(stage, job.title, job.text);
  }
  const WorkSpot spot{job.spot};
  const bool digs = job.work == SiteJob::dig;
  const Machine machine = digs ? add_digger(stage, job.start) : add_excavator(stage, job.start);
  const size_t goals_before = game::Goal::all().size();
  if (digs) {
    add_dig_site(stage, machine, job.loads, spot);
  } else {
    add_crusher(stage, machine, job.loads, spot);
  }
  // The work's goals wait for the machine to arrive, so that the guide leads to the bay first.
  std::vector<ObjectRef> work;
  for (size_t i = goals_before; i < game::Goal::all().size(); ++i) {
    Object& goal = game::Goal::all()[i]->object();
    if (!goal.active_self()) continue;
    goal.set_active(false);
    work.emplace_back(goal);
  }
  add_work_bay(stage, machine, digs ? VehicleKind::digger : VehicleKind::excavator, job.spot, std::move(work));
  add_route_supplies(stage, machine.vehicle, stage.route_through({job.start, job.spot}));
  stage.set_weather(job.weather);
  add_opening(stage, job.title, job.text);
}

}  // namespace

std::vector<SiteLevel> machine_work_levels() {
  std::vector<SiteLevel> levels;
  for (const SiteJob& job : jobs) levels.push_back({{job.level, job.title, job.spot}, build_level});
  return levels;
}

}  // namespace content::site

namespace content {

Campaign building_site() {
  using namespace site;
  static const std::vector<FamilyLevel> levels =
      gather({machine_work_levels, forklift_levels, loader_and_crane_levels, cut_scene_levels});
  return {"site",           "Building Site",  car_mode,
          farm_environment, cards_of(levels), [](Stage& stage, int level) { build_level_of(levels, stage, level); }};
}

}  // namespace content
