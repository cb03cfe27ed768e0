#include "content/campaigns/docks/dock_course.h"

#include "content/campaigns/story.h"
#include "content/campaigns/water/water_levels.h"

namespace content::dock_wars {

Object& add_player_car(Stage& stage, const Pose& start, const VehicleChoice& choice) {
  Object& car = stage.add_vehicle(stage.level, choice, start);
  Stage::add_follow_camera(stage.vehicle_views, car, driving_depth);
  return car;
}

void set_the_scene(Stage& stage, const Scene& scene) {
  if (scene.shipping) water_taxi::add_harbour_traffic(stage);
  stage.set_weather(scene.weather);
  add_opening(stage, scene.title, scene.text);
}

}  // namespace content::dock_wars
