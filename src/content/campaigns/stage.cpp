/*
 * Assembles the parts that gameplay scenes share and wires them to one another. The constructor
 * makes the objects, builds the world into its group and fills the controller's slots; a campaign
 * then adds vehicles, walkers and cameras through the other methods, and calls finish() once its
 * own settings and arrow aiming are in place. Behaviour that runs later reads the player's current
 * body and game::state(). The callbacks outlive the Stage, so they hold scene objects, the plan's
 * roads or copied values, and not the Stage itself.
 */
#include "content/campaigns/stage.h"

#include "content/art/people.h"
#include "content/hud/bike_controls.h"
#include "content/hud/level_dialogs.h"
#include "content/sounds/sounds.h"
#include "content/worlds/skies.h"
#include "content/worlds/street_life.h"
#include "controllers/camera/follow_camera.h"
#include "controllers/car/car_controller.h"
#include "controllers/car/car_recovery.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/hud.h"
#include "game/core/level_steps.h"
#include "game/core/progress_store.h"
#include "game/scenery/cameras.h"
#include "game/scenery/guide_arrows.h"
#include "game/scenery/props.h"

namespace content {
namespace {

using game::GameController;

/// All thirty object sets, of which the level's own is returned. Free drive has none, and gets a plain group.
Object& add_level_sets() {
  // Every set is made, whichever level is played, so that the lookup by name below finds its
  // object.
  for (int set = 1; set <= game::GameManager::level_sets; ++set) {
    spawn("Level" + std::to_string(set)).add<game::LevelHandler>();
  }
  if (game::state().i_GameMode != game::story_mode) return spawn("FreeDrive");
  return *find("Level" + std::to_string(GameController::level_set_of(game::current_level())));
}

/// In the right-hand lane nearest to a pose, facing its way as nearly as the road allows.
Pose back_on_the_road(const RoadGraph& roads, const Pose& pose) {
  const RoadGraph::Nearest nearest = roads.nearest(pose.position);
  const RoadGraph::Road& road = roads.roads()[size_t(nearest.road)];
  Vec3 along = roads.junctions()[size_t(road.to)] - roads.junctions()[size_t(road.from)];
  // A road is stored from one junction to the other but may be driven either way. Without this
  // turn, a vehicle going against the stored direction would be put back facing the way it came
  // from.
  if (glm::dot(along, pose.forward()) < 0) along = -along;
  // A quarter of the road's width to the right is the middle of the right-hand half: 2 metres on a
  // road 8 metres wide.
  return Pose{nearest.point, heading_of(along)}.moved({road.width / 4, 0, 0});
}

/// On a vehicle: a hard knock against anything but the ground, while the player drives it, shakes the views that
/// have a camera shake.
class CrashJolt final : public Behaviour {
 public:
  static constexpr float crash_speed = 7;  ///< Metres a second, square into what was hit.

  explicit CrashJolt(game::Player& player) : player_(player) {}

  void on_collision_enter(const Collision& hit) override {
    // front() needs at least one contact point. The body is compared at each hit, so a vehicle
    // that the player is not driving shakes nothing.
    if (hit.points.empty() || player_->body() != ObjectRef(object())) return;
    const Vec3 normal = hit.points.front().normal;
    // A normal whose y is 0.7 or more lies within about 45 degrees of upright, and counts as
    // ground. Only the speed along the normal matters: 10 metres a second at 30 degrees to a wall
    // gives 5 and no shake, while head-on it gives 10 and does.
    if (std::abs(normal.y) < 0.7f && std::abs(glm::dot(hit.relative_velocity, normal)) > crash_speed)
      game::state().shootcheck = true;
  }

 private:
  Ref<game::Player> player_;
};

}  // namespace

// Members are initialised in the order that the class declares them, whatever the order here. The
// details, HUD and guide take the player, and the HUD takes the views too, so those must stay
// declared ahead of them.
Stage::Stage(const World& chosen)
    : plan(chosen.plan()),
      controller(spawn("GamePlay").add<GameController>()),
      world(spawn("World")),
      level(add_level_sets()),
      vehicle_views(spawn("MainCamera")),
      player(spawn("Player").add<game::Player>()),
      details(world.add<game::DetailNearPlayer>(player)),
      views(controller.object().add<game::cameractive>()),
      hud(plan, player, {controller, &GameController::PauseBtnUp}, {views, &game::cameractive::camer}),
      guide(spawn("RouteAhead").add<game::RouteGuide>(plan.roads, player)),
      guide_arrow(player.object().add_child("GuideArrow")) {
  chosen.build(world);
  vehicle_views.add<game::CamsHandler>();
  add_weather();
  add_bonnet_view();
  add_level_dialogs(controller);
  fill_controller();
  guide.minimap = hud.minimap;
  hud.show_guidance(guide, guide_arrow);
}

// Each group is filled with spares first and has its real objects put over them afterwards; a put
// ahead of the fill would be lost.
void Stage::fill_controller() const {
  controller.controls = spare_slots(GameController::Driving::slots);
  controller.controls.put({GameController::Driving::brake, GameController::Driving::throttle}, hud.controls.driving);
  controller.controls.put(GameController::Driving::fuel_bar, spare().add<ClippedSprite>(Vec2{0}, Look{}).object());
  controller.controls.put(GameController::Driving::paused, hud.playing);
  controller.controls1 = spare_slots(GameController::Extra::slots);
  controller.controls1.put(GameController::Extra::walking, hud.playing);
  controller.levels = spare_slots(GameController::level_slots);
  controller.mapicon = spare_slots(GameController::map_icon_slots);
  controller.playericon = spare_slots(1);
  controller.cars = spare_slots(GameController::car_slots);
  controller.things = spare_slots(GameController::thing_slots);
  controller.map = hud.map;
  // One spare object stands in all five fields. add_opening() later puts the title card in
  // storybg.
  controller.storybg = controller.ta = controller.position = controller.indicate = controller.connect = spare();
}

void Stage::add_bonnet_view() const {
  // The view hangs below a pivot that jolts when the player's vehicle crashes.
  Object& rig = vehicle_views.add_child("BonnetRig");
  Object& jolt = rig.add_child("BonnetJolt");
  jolt.add<game::cameffect>();
  Object& bonnet = jolt.add_child("BonnetCamera");
  auto& camera = bonnet.add<Camera>();
  camera.depth = bonnet_depth;
  camera.field_of_view = 62;
  // Only the heading is taken from the vehicle, so its pitch and roll do not tilt the view. For a
  // collider 1.5 high and 4 long, the rig sits 1.725 up and 1.65 ahead. The rig is placed afresh
  // each frame, which is why the jolt has an object of its own below it.
  bonnet.add<ui::EachFrame>([&rig, &player = player] {
    if (!player.is_driving()) return;
    const Object& vehicle = *player.body();
    const Vec3 size = vehicle.get<BoxCollider>().size;
    rig.set_position(vehicle.to_world({0, size.y * 0.75f + 0.6f, size.z / 2 - 0.35f}));
    rig.set_local_euler({5, vehicle.heading(), 0});
  });
  bonnet.set_active(false);
  views.cam = {spare(), bonnet};
}

void Stage::add_weather() const {
  auto& cycle = world.add<game::daynightrain>();
  cycle.skyboxes = skies();
  cycle.rain = add_rain(world);
  cycle.cam = world;
  auto& ambience = world.add<AudioSource>(sounds::town_ambience());
  ambience.loop = true;
  ambience.play();
}

void Stage::set_weather(Weather weather) const {
  auto& cycle = world.get<game::daynightrain>();
  // The cycle is stopped first, or it would go on to change the sky and the rain that are set
  // here.
  cycle.set_enabled(false);
  first_live<Skybox>()->set_sky(cycle.skyboxes[weather], 0);
  cycle.rain->set_active(weather == Weather::rainy_day || weather == Weather::rainy_night);
}

void Stage::aim_guide_arrow() const {
  auto& by_stage = guide_arrow.add<game::ArrowLookTarget>();
  by_stage.levelobj = Slots(game::ArrowLookTarget::target_slots, guide.object());
  auto& otherwise = guide_arrow.add<game::ArrowLookAt>();
  otherwise.point = guide.object();
  // The count can change during play, so the choice is made each frame. ArrowLookAt is on only
  // while the level and count have no slot in ArrowLookTarget, which keeps the two from turning
  // the arrow at once.
  guide_arrow.add<ui::EachFrame>([&otherwise] {
    otherwise.set_enabled(game::ArrowLookTarget::slot_of(game::current_level(), game::state().count) < 0);
  });
}

Object& Stage::add_vehicle(Object& parent, const VehicleChoice& choice, const Pose& pose) const {
  Object& vehicle = make_vehicle(parent, choice, pose);
  vehicle.add<CrashJolt>(player);
  const Vec3 size = vehicle_size(choice.kind);
  vehicle.add<game::RightOfWay>(Vec2{size.x, size.z});
  vehicle.get<controllers::CarController>().settings().has_gearbox = choice.kind == VehicleKind::bus;
  put_on_the_roads(vehicle);
  return vehicle;
}

Object& Stage::add_bike(Object& parent, BikeKind kind, Color paint, const Pose& pose) const {
  Object& bike = make_bike(parent, kind, paint, pose);
  put_on_the_roads(bike);
  // Each bike has its own pad under the shared driving controls, and the test against the player's
  // body hides the pads of the others.
  Object& shown = ui::add_shown_while(hud.controls.driving->child("Contents"), "OnBike",
                                      [&player = player, &bike] { return player.body() == ObjectRef(bike); });
  ui::add_bike_pad(shown, bike, bike);
  return bike;
}

void Stage::put_on_the_roads(Object& vehicle) const {
  vehicle.add<game::addpoint>();
  vehicle.add<game::active>();
  // The roads are held by reference, so the plan must live as long as the vehicle.
  vehicle.get<controllers::CarRecovery>().choose_place = [&roads = plan.roads](const Pose& last_safe) {
    return back_on_the_road(roads, last_safe);
  };
}

Object& Stage::add_parked_vehicle(Object& parent, const VehicleChoice& choice, const Pose& pose) const {
  Object& vehicle = add_vehicle(parent, choice, pose);
  game::freeze_vehicle(vehicle);
  // The driver figure is seen only while the player's body is this vehicle. What make_vehicle()
  // builds must have a child at this path.
  vehicle.add<ui::EachFrame>([&vehicle, &driver = vehicle.child("Body/Driver"), &player = player] {
    driver.set_active(player.body() == ObjectRef(vehicle));
  });
  return vehicle;
}

Object& Stage::add_walker(Object& parent, const Pose& pose, const PersonLook& look) const {
  Object& walker = make_walker(parent, pose, look);
  walker.add<game::RightOfWay>(Vec2{0.8f});
  walker.add<game::addpoint>();
  return walker;
}

Object& Stage::add_follow_camera(Object& parent, Object& target, CameraDepth depth) {
  Object& camera = parent.add_child("FollowCamera");
  camera.add<Camera>().depth = depth;
  camera.add<controllers::FollowCamera>().target = target;
  camera.add<game::camfar>();
  return camera;
}

std::vector<Vec3> Stage::route_through(const std::vector<Pose>& places) const {
  std::vector<Vec3> route;
  // Each pair of neighbours gives one leg: three places give two legs, and one place or none gives
  // an empty route.
  for (size_t i = 1; i < places.size(); ++i) {
    const auto leg = plan.roads.route(places[i - 1], places[i].position, places[i].heading, {.turning_radius = 8});
    route.insert(route.end(), leg.begin(), leg.end());
  }
  return route;
}

std::function<void()> Stage::win_on_arrival() const {
  return [driving = hud.controls.driving, controller = Ref(controller)] {
    game::state().b_IsTimeEnable = false;
    driving->set_local_scale(0);
    game::hud::show(false);
    game::state().gamewin = true;
    // The win is recorded at once and the level ends 0.25 seconds later, so end_level finds
    // gamewin already set.
    controller->call_after(0.25f, game::end_level);
  };
}

Action Stage::start_driving() const {
  // has_countdown is copied when the action is made, not when it runs. A level without a countdown
  // must clear it before it calls this, and so before add_opening() too.
  return [drive = Action(controller, &GameController::conoff),
          arrows = Action(*hud.controls.steering, &game::controlsawitch::leftr), countdown = has_countdown] {
    drive();
    arrows();
    // What follows must come after drive(), which starts the clock, so that a race has it stopped
    // and hidden again.
    if (countdown) return;
    game::state().b_IsTimeEnable = false;
    game::hud::show_clock(false);
  };
}

void Stage::finish() const {
  // A level that aims the arrow its own way has put its aiming on it by now.
  if (guide_arrow.behaviours().empty()) aim_guide_arrow();
  // Added after the test above, because any behaviour already on the arrow makes that test skip
  // the default aiming.
  guide_arrow.add<game::direction>();
  // From the level's title card on.
  if (!has_countdown) game::hud::show_clock(false);
  // quiet_loops is read here, so a level must have filled it before it calls finish().
  add_street_life(world, plan, player, details, quiet_loops);
}

}  // namespace content
