#include <memory>

#include "content/art/combat_effects.h"
#include "content/art/vehicles/boats.h"
#include "content/campaigns/docks/dock_course.h"
#include "content/campaigns/docks/docks_levels.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/hud/overhead_bar.h"
#include "content/hud/widgets.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/car/car_controller.h"
#include "controllers/car/computer_driver.h"
#include "controllers/paths/path_follower.h"
#include "controllers/roads/lane.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "game/opponents/chasing_car.h"
#include "game/opponents/path_cars.h"
#include "game/scenery/route_guide.h"

/// To the ferry with a car on the player's tail: from the Container Gate round the back streets to the North Pier,
/// where the ferry waits with its ramp down. Every knock from the chaser costs health; cars that drive the wrong way
/// stand in the road, and four knocks wreck one.
namespace content::dock_wars {
namespace {

using namespace harbour;

/// One stretch of the way: a bay to reach, by the roads.
struct Leg {
  Place to;
  std::string_view hint;
};

/// A car that drives to and fro along a stretch of street, the wrong way for the player.
struct Blocker {
  VehicleChoice look;
  std::vector<Vec2> path;
  float speed;  ///< m/s
};

struct Chase {
  int level;
  std::string_view title, text;
  Pose start;
  Vec2 chaser_start;
  controllers::ComputerDriverSettings chaser;
  std::vector<Leg> legs;
  std::vector<Blocker> blockers;
  int coin_rows;
  Weather weather = Weather::clear_day;
};

const Chase chases[] = {
    {.level = 8,
     .title = "Last Ferry",
     .text = "You know too much, and a car is on your tail! Race round the back streets to the North Pier and drive "
             "onto the ferry. Keep ahead: every knock from the chaser costs you.",
     .start = kerb("Container Gate", {85, -6}, east, 2.5f),
     .chaser_start = {40, -8.5f},
     .chaser = {.cruising_speed = 46, .patience_seconds = 1, .backing_seconds = 1.2f},
     .legs = {{kerb("Dock Road", {150, -45}, south, 2.5f), "Turn down Dock Road"},
              {kerb("Fish Market", {95, -90}, west, 2.5f), "Along past the Fish Market"},
              {kerb("Market Street", {-25, -90}, west, 2.5f), "On along Market Street"},
              {kerb("Harbour Office", {-25, -6}, east, 2.5f), "Back to the quay"}},
     .blockers = {{{.kind = VehicleKind::van, .paint = palette::white}, {{20, -92.5f}, {120, -92.5f}}, 6},
                  {{.kind = VehicleKind::pickup, .paint = palette::yellow}, {{-47.5f, -80}, {-47.5f, -20}}, 5},
                  {{.kind = VehicleKind::saloon, .paint = palette::teal}, {{147.5f, -20}, {147.5f, -80}}, 5.5f}},
     .coin_rows = 7},
};

/// The ferry at the end of the North Pier, its stern to the pier and its ramp down onto it.
constexpr float pier_end = north_pier_deck.y + north_pier_deck.height;
constexpr float ramp_length = 4.5f, ferry_deck = 1.2f;

void add_ferry(Stage& stage) {
  constexpr float stern = 9;  // From the ferry's middle.
  Object& ferry = stage.level.add_child("Ferry", {0, sea_level, pier_end + stern + ramp_length - 1.5f});
  ferry.add<MeshRenderer>(ferry_mesh()).draw_distance = 0;
  ferry.add<BoxCollider>(Vec3{6.4f, 6, 18.2f}, Vec3{0, 1.4f, 0});
  Object& ramp = stage.level.add_child("Ramp", {0, ferry_deck / 2, pier_end + ramp_length / 2 - 1.5f},
                                       {-glm::degrees(std::atan2(ferry_deck, ramp_length)), 0, 0});
  MeshKit kit;
  kit.box({0, 0, 0}, {4.2f, 0.2f, ramp_length}, glossy(palette::steel));
  for (const float x : {-2.05f, 2.05f}) kit.box({x, 0.15f, 0}, {0.14f, 0.16f, ramp_length}, palette::yellow);
  for (float z = -ramp_length / 2 + 0.4f; z < ramp_length / 2; z += 0.5f)
    kit.box({0, 0.11f, z}, {3.8f, 0.04f, 0.12f}, palette::charcoal);
  ramp.add<MeshRenderer>(kit.finish());
  ramp.add<BoxCollider>(Vec3{4.2f, 0.2f, ramp_length});
}

/// The way from the quay street along the pier to the foot of the ramp, east of the crates at the pier's foot.
std::vector<Vec3> pier_way(const Pose& from) {
  return controllers::lane_along({{from.position, 0},
                                  {{4.5f, 0, -2}, 0},
                                  {{4.5f, 0, north_pier_deck.y + 2}, 0},
                                  {{0, 0, north_pier_deck.y + 14}, 0},
                                  {{0, 0, pier_end - 2.5f}, 0}},
                                 6, false);
}

/// The health that Continue gives back after a loss to the chaser.
constexpr float patched_up = 0.5f;

/// The player's health in the chase, as a bar that is a clipped sprite: at the right, below the buttons of the upper
/// corner, where neither the mission text nor the hint reaches at any width of screen.
Object& add_health_bar(Stage& stage) {
  Object& corner = ui::add_anchor(stage.hud.playing, {1, 1});
  Object& group = ui::add_group(corner, "Health", {-ui::margin - 1.5f, -ui::margin - 2 * ui::smallest_button - 1.3f});
  constexpr Vec2 size{2.2f, 0.34f};
  ui::add_sprite(group, "Badge", {-size.x / 2 - 0.35f, 0}, Vec2{0.6f},
                 {.fill = palette::green, .corner = 1, .rim = colors::white, .icon = icons::car});
  ui::add_text(group, "YOUR CAR", {0, 0.42f}, ui::outlined(0.3f));
  auto& bar = ui::add_bar<ClippedSprite>(group, Vec2{0}, size, palette::green);
  // Going on after the chaser has won, the car is patched up: with an empty bar the next knock would end it at once.
  // This is heard as the game-over dialog goes, before the next knock can come.
  stage.controller.object().add<OnMessage>("afterover", [&bar] {
    if (game::state().barfilling > 0) return;
    game::state().barfilling = patched_up;
    bar.clip_to_width(patched_up);
  });
  return bar.object();
}

constexpr double shaken_seconds = 1.6;
constexpr float restart_seconds = 0.5f;

/// The car on the player's tail. It follows the player's own track through the streets, and goes straight for the
/// car once it is close.
Object& add_chaser(Stage& stage, const Chase& chase, Object& player_car, Object& bar) {
  const VehicleChoice look{.kind = VehicleKind::sports, .paint = palette::charcoal};
  Object& chaser = make_vehicle(stage.level, look, {Vec3{chase.chaser_start.x, 0, chase.chaser_start.y}, east});
  chaser.get<controllers::CarController>().player_control = false;
  auto& driver = chaser.add<controllers::ComputerDriver>(chase.chaser);
  Object& lure = stage.level.add_child("ChaserLure", chaser.position());
  driver.target = lure;
  const Vec3 size = vehicle_size(look.kind);
  add_trigger<BoxCollider>(chaser.add_child("Bumper", y_axis * (size.y / 2)), size + Vec3{0.6f, 0, 0.8f});
  auto& health = chaser.add<game::PlayerHealth>();
  health.aicar = chaser;
  health.bar = bar;

  struct Track {
    std::vector<Vec3> points;
    float resting = 0;  ///< Seconds at rest.
    float health = 1;
    double shaken_until = 0;  ///< After a knock it falls back for a moment, and comes again.
  };
  chaser.add<ui::EachFrame>([&chaser, &lure, &driver, car = ObjectRef(player_car), track = Track{}]() mutable {
    // Standing still, its driver is off: it is set going when the drive begins, and again whenever it has come to
    // rest while the clock runs (after the pause of an end dialog, say).
    const bool resting = !driver.enabled() && game::state().b_IsTimeEnable;
    track.resting = resting ? track.resting + game_clock().delta() : 0;
    if (track.resting > restart_seconds) {
      track.resting = 0;
      chaser.get<Rigidbody>().set_velocity(chaser.forward() * 6.f);
    }
    const Vec3 at = car->position();
    if (track.points.empty() || flat_distance(track.points.back(), at) > 4) track.points.push_back(at);
    while (track.points.size() > 1 && flat_distance(track.points.front(), chaser.position()) < 7)
      track.points.erase(track.points.begin());
    const bool close = flat_distance(at, chaser.position()) < 14;
    lure.set_position(close ? at : track.points.front());
    const double now = game_clock().now();
    if (game::state().barfilling < std::exchange(track.health, game::state().barfilling))
      track.shaken_until = now + shaken_seconds;
    driver.target = now < track.shaken_until ? ObjectRef() : ObjectRef(lure);
  });
  return chaser;
}

/// A car that drives to and fro, with its bar over it, its fire for the wreck, and wheels that turn by their tweens.
void add_blocker(Stage& stage, const Blocker& blocker) {
  std::vector<Vec3> path;
  for (const Vec2 point : blocker.path) path.push_back({point.x, 0, point.y});
  path.push_back(path.front());
  Object& car = stage.level.add_child("WrongWayCar", path.front());
  car.set_tag("Enemy");
  Object& model = make_vehicle_model(car, blocker.look);
  const Vec3 size = vehicle_size(blocker.look.kind);
  car.add<BoxCollider>(size, y_axis * (size.y / 2));
  car.add<Rigidbody>().set_kinematic(true);
  car.add<controllers::PathFollower>(
      path, controllers::PathSettings{.speed = blocker.speed, .looped = true, .heading_span = size.z * 0.4f});
  auto& rules = car.add<game::carai>();
  Image& bar = ui::add_overhead_bar(car, size.y + 1.3f, 2);
  rules.fill = bar.object();
  rules.health = car.child("Canvas");
  rules.fire = add_fire(car, {0, size.y * 0.7f, size.z / 2 - 0.9f}, 1);
  for (Object* wheel : model.child("Wheels").children()) {
    tween::rotate_to(*wheel, {.x = 360, .time = 0.5f, .loop = Loop::loop});
    rules.trye.append(*wheel);
  }
}

void build_chase(Stage& stage, int level) {
  const Chase& chase = *game::row_for_level(chases, level);
  define_combat_effects();
  Object& car = add_player_car(stage, chase.start);
  Object& bar = add_health_bar(stage);
  add_chaser(stage, chase, car, bar);
  for (const Blocker& blocker : chase.blockers) add_blocker(stage, blocker);
  add_ferry(stage);

  // The legs by the streets, then the pier to the ramp; each bay, once reached, hands over to the next.
  std::vector<ObjectRef> goals;
  for (const Leg& leg : chase.legs) {
    goals.emplace_back(add_bay(stage.level, leg.to, vehicle_size(VehicleKind::jeep), "",
                               {icons::flag, palette::blue, std::string(leg.hint)}));
  }
  Object& ferry_goal = add_bay(stage.level, {{0, 0, pier_end - 2.5f}, north}, vehicle_size(VehicleKind::jeep), "",
                               {icons::boat, palette::green, "Onto the ferry!"});
  ferry_goal.get<game::Goal>().way = pier_way(chase.legs.back().to);
  goals.emplace_back(ferry_goal);
  goals.front()->set_active(true);
  const auto win = stage.win_on_arrival();
  for (size_t i = 0; i < goals.size(); ++i) {
    const bool last = i + 1 == goals.size();
    goals[i]->add<ui::EachFrame>([bay = goals[i], next = last ? ObjectRef() : goals[i + 1], car = ObjectRef(car),
                                  reach = last ? 3.f : 7.f, win] {
      if (flat_distance(car->position(), bay->position()) > reach) return;
      bay->set_active(false);
      next ? next->set_active(true) : win();
    });
  }

  std::vector<Pose> stops{chase.start};
  for (const Leg& leg : chase.legs) stops.push_back(leg.to);
  std::vector<Vec3> route = stage.route_through(stops);
  const std::vector<Vec3> pier = ferry_goal.get<game::Goal>().way;
  route.insert(route.end(), pier.begin(), pier.end());
  add_coins(stage, route, chase.coin_rows, {.gap = 6});
  set_the_scene(stage, {.weather = chase.weather, .title = chase.title, .text = chase.text});
}

}  // namespace

std::vector<FamilyLevel> chase_levels() {
  std::vector<FamilyLevel> levels;
  for (const Chase& chase : chases) levels.push_back({{chase.level, chase.title, chase.legs.front().to}, build_chase});
  return levels;
}

}  // namespace content::dock_wars
