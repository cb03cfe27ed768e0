#include "content/campaigns/site/building_site.h"

#include "content/campaigns/machines.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/stage.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/worlds/farm/farm_plan.h"
#include "engine/base/text.h"
#include "engine/physics/rigidbody.h"
#include "game/core/level_steps.h"
#include "game/scenery/route_guide.h"

namespace content {
namespace {

using namespace farm;

/// In the right-hand lane of a lane or a street.
constexpr Pose lane(Vec2 road_point, float heading) { return beside("", road_point, heading, 2.2f); }

/// A level of driving a machine to where it works, and then working it by its keys until the work is done.
struct SiteJob {
  enum Work { dig, crush };

  int level;
  std::string_view title, text;
  Work work;
  Pose start;
  Place spot;     ///< Where the machine stands to work, facing the way it works.
  int loads = 0;  ///< Heaps to dig, or rocks beside the crusher.
  Weather weather = Weather::clear_day;
};

const SiteJob jobs[] = {
    {.level = 1,
     .title = "Dig It",
     .text = "Drive the digger to the dig pit, then dig out three loads and tip them on the pile.",
     .work = SiteJob::dig,
     .start = lane({20, -60}, south),
     .spot = farm::building_site,
     .loads = 3},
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
     .loads = 5,
     .weather = Weather::clear_night},
};

/// The bay where the machine stops to work. Once the machine stands in it, it is set square on the spot and held
/// there, its keys take over from the driving, and the goals of the work come on.
void add_work_bay(Stage& stage, const Machine& machine, VehicleKind kind, const Place& spot,
                  std::vector<ObjectRef> work) {
  Object& bay = add_bay(stage.level, spot, vehicle_size(kind), "WorkBay",
                        {icons::dig, palette::orange, formatted("Drive to the {}", spot.name)});
  bay.set_active(true);
  constexpr float arrived = 2.2f;
  // Until it is there the keys stay away, and once it is there the driving controls go.
  machine.keys.add<ui::EachFrame>([&keys = machine.keys, &bay] {
    if (bay.active()) keys.set_local_scale(0);
  });
  bay.add<ui::EachFrame>(
      [&bay, machine = ObjectRef(machine.vehicle), driving = stage.hud.controls.driving, spot, work = std::move(work)] {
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

void build_level(Stage& stage, int level) {
  const SiteJob& job = *game::row_for_level(jobs, level);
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

Campaign building_site() {
  std::vector<LevelCard> cards;
  for (const SiteJob& job : jobs) cards.push_back({job.level, job.title, job.spot});
  return {"site", "Building Site", car_mode, farm_environment, cards, build_level};
}

}  // namespace content
