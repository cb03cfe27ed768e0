#include "content/campaigns/docks/dock_course.h"

#include "content/campaigns/story.h"
#include "content/campaigns/water/water_levels.h"
#include "engine/physics/collider.h"

namespace content::dock_wars {

Object& add_player_car(Stage& stage, const Pose& start, const VehicleChoice& choice) {
  Object& car = stage.add_vehicle(stage.level, choice, start);
  // The chaser knows the player's car by one tag, and the enemy cars, their missiles and the cars in the way by
  // another. The car carries the first, and bumpers a hand's breadth proud of its body the second, so that whatever
  // strikes the car strikes them.
  car.set_tag("myCar");
  const auto& shell = car.get<BoxCollider>();
  Object& bumpers = car.add_child("Bumpers");
  bumpers.set_tag("Player");
  bumpers.add<BoxCollider>(shell.size + Vec3{0.2f, -0.1f, 0.2f}, shell.centre).friction = shell.friction;
  Stage::add_follow_camera(stage.vehicle_views, car, driving_depth);
  return car;
}

void set_the_scene(Stage& stage, const Scene& scene) {
  if (scene.shipping) water_taxi::add_harbour_traffic(stage);
  stage.set_weather(scene.weather);
  add_opening(stage, scene.title, scene.text);
}

}  // namespace content::dock_wars
