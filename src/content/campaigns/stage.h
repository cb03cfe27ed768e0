#pragma once

#include "content/art/people.h"
#include "content/art/vehicles/bikes.h"
#include "content/art/vehicles/vehicles.h"
#include "content/hud/hud.h"
#include "content/worlds/scene_parts.h"
#include "game/core/game_controller.h"
#include "game/scenery/cameras.h"
#include "game/scenery/street_life.h"
#include "game/scenery/weather.h"

namespace content {

using Weather = game::daynightrain::SkySlot;

/// Which camera is seen when several are on.
enum CameraDepth { walking_depth, driving_depth, bonnet_depth, cut_scene_depth };

/// What every gameplay scene begins with: the world, the level controller with spares in all its slots, the HUD, the
/// dialogs and the guide. A campaign adds its level to it. The stage is gone once the scene is built.
class Stage {
 public:
  explicit Stage(const World& world);

  /// A vehicle for the player that collects coins, that traffic waits for, and that is put back on the road.
  Object& add_vehicle(Object& parent, const VehicleChoice& choice, const Pose& pose) const;
  /// The same on two wheels, ridden on the bike pad, which shows among the driving controls while it is the player.
  Object& add_bike(Object& parent, BikeKind kind, Color paint, const Pose& pose) const;
  /// The same, held still and deaf to the controls until something frees it.
  Object& add_parked_vehicle(Object& parent, const VehicleChoice& choice, const Pose& pose) const;
  Object& add_walker(Object& parent, const Pose& pose, const PersonLook& look = PersonLook::driver()) const;
  /// The player is whatever the uppermost of these cameras follows.
  static Object& add_follow_camera(Object& parent, Object& target, CameraDepth depth);

  /// The way that the guide will show from one place to the next, through all of them.
  std::vector<Vec3> route_through(const std::vector<Pose>& places) const;
  /// A level's weather is part of its story, and stays. Free drive, which sets none, goes through day, night and rain.
  void set_weather(Weather weather) const;
  /// Starts the countdown, where the level has one, and shows the controls, with arrows to steer.
  Action start_driving() const;
  /// Wins a level whose last stop has been reached: the clock stops, the controls and the HUD go, and the level ends
  /// a moment later. It outlives the Stage.
  std::function<void()> win_on_arrival() const;

  /// Adds what must come last.
  void finish() const;

  const WorldPlan& plan;
  game::GameController& controller;
  Object& world;
  Object& level;          ///< The level's own object set.
  Object& vehicle_views;  ///< The parent of the cameras that belong to driving.
  game::Player& player;
  game::DetailNearPlayer& details;
  game::cameractive& views;
  Hud hud;
  game::RouteGuide& guide;
  bool has_countdown = true;  ///< A race has none: its clock stays still and hidden.
  /// The traffic loops of the plan, by index, that are kept free of traffic: a race circuit is one.
  std::vector<size_t> quiet_loops;
  /// Turns in the world, and the HUD shows how it lies to the camera. Unless a campaign gives it a component that
  /// turns it, it looks at the guide's object.
  Object& guide_arrow;

 private:
  /// Coins, and a way back onto the road after a roll or a fall from the world.
  void put_on_the_roads(Object& vehicle) const;
  void fill_controller() const;
  void add_bonnet_view() const;
  void add_weather() const;
  void aim_guide_arrow() const;
};

}  // namespace content
