#include "content/campaigns/stunt/stunt_course.h"

#include "content/campaigns/story.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/missions/loss_triggers.h"

namespace content::stunt_trail {
namespace {

constexpr float rider_mass = 1000;  ///< Kilograms.

}  // namespace

Object& add_rider(Stage& stage, const Pose& start) {
  // The quad bike rides the trails until the bicycle and its pad are ready: light, with handlebars, and on the
  // same controls that the bicycle will use.
  Object& bike = stage.add_vehicle(stage.level, {.kind = VehicleKind::quad_bike, .paint = palette::red}, start);
  bike.set_tag("myCar");
  // The pads' and the jumps' forces are sized for a rider and machine of this weight.
  bike.get<Rigidbody>().mass = rider_mass;
  Stage::add_follow_camera(stage.vehicle_views, bike, driving_depth);

  // The trails stand over the fields: the Farm's ground is what a fall ends on.
  find("Ground")->set_tag("road");
  auto& fall = bike.add<game::gameover>();
  fall.controls = stage.controller.controls;
  fall.controls.put(game::gameover::control_slots - 1, spare());
  return bike;
}

void set_the_scene(Stage& stage, const Scene& scene) {
  stage.set_weather(scene.weather);
  add_opening(stage, scene.title, scene.text);
}

}  // namespace content::stunt_trail
