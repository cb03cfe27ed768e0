#include <array>

#include "content/art/cannon.h"
#include "content/art/combat_effects.h"
#include "content/art/passenger_ships.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/campaigns/water/gun_boat.h"
#include "content/hud/cannon_controls.h"
#include "content/hud/icons.h"
#include "content/sounds/sounds.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/paths/path_follower.h"
#include "controllers/roads/lane.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/level_steps.h"
#include "game/opponents/ship_battles.h"
#include "game/opponents/ship_gunners.h"
#include "game/scenery/cameras.h"
#include "game/scenery/route_guide.h"
#include "game/vehicles/ship_controls.h"

/// The cannon on the water taxi: target practice on an old hulk (level 2), and two stolen steamers that shell the
/// harbour and have to be sunk (levels 7 and 10).
namespace content::water_taxi {
namespace {

using harbour::sea_level;

constexpr Vec3 on_sea(Vec2 point, float above = 0) { return {point.x, sea_level + above, point.y}; }
/// Metres from a buoy's centre within which the boat is there.
constexpr float arrived_within = 12;

/// A steamer's route round the bay, clear of the piers and the islands, and the way its guns are served.
struct Battle {
  std::vector<Vec2> loop;
  float ship_speed;      ///< Metres a second.
  float second_ship_at;  ///< Metres along the loop at which the second ship begins.
  float reach;           ///< Of the player's cannon, in metres.
  game::ShipGun::Settings guns;
  float hull_damage;  ///< Of the player's boat, for each shell that strikes it.
};

struct CannonJob {
  int level;
  std::string_view title, text;
  Pose start;
  std::vector<Vec2> way;  ///< A buoyed way from the start to the first buoy, with coins along it.
  // Target practice: the way ends at the firing buoy.
  Vec2 hulk{};
  Place pier{};
  // A battle.
  std::optional<Battle> battle{};
  Weather weather = Weather::clear_day;
};

// The first steamer starts across the bay and the second half a loop behind it, so that one of them has to be chased.
const Battle steamers_in_the_bay{
    .loop = {{120, 125}, {135, 88}, {70, 112}, {0, 124}, {-80, 116}, {-170, 100}, {-110, 140}, {-40, 152}, {40, 140}},
    .ship_speed = 5,
    .second_ship_at = 330,
    .reach = 110,
    .guns = {.range = 150, .interval = 5, .first_delay = 7, .flight_seconds = 2.6f, .spread = 2.5f},
    .hull_damage = 0.1f,
};
const Battle steamers_at_dusk{
    .loop = {{128, 130}, {140, 86}, {60, 118}, {-10, 128}, {-90, 112}, {-180, 90}, {-120, 150}, {-50, 160}, {50, 150}},
    .ship_speed = 7,
    .second_ship_at = 350,
    .reach = 100,
    .guns = {.range = 170, .interval = 4, .first_delay = 5, .flight_seconds = 2.3f, .spread = 1.8f},
    .hull_damage = 0.125f,
};

const CannonJob jobs[] = {
    {.level = 2,
     .title = "Target Practice",
     .text = "Sail out to the firing buoy, switch to the cannon and hit the old hulk. Then bring the water taxi in "
             "to the North Pier.",
     .start = {{-120, 0, 30}, north},
     .way = {{-120, 30}, {-110, 75}, {-80, 110}, {-70, 122}},
     .hulk = {-52, 182},
     .pier = harbour::at("North Pier", {-13, 92}, south)},
    {.level = 7,
     .title = "Steamers in the Bay",
     .text = "Two stolen steamers are shelling the harbour! Sail out, switch to the cannon and sink them both. Keep "
             "moving: they fire back.",
     .start = {{-30, 0, 35}, north},
     .way = {{-30, 35}, {-40, 70}, {-60, 95}, {-90, 110}},
     .battle = steamers_in_the_bay},
    {.level = 10,
     .title = "Battle at Dusk",
     .text = "The steamers are back, faster and better gunned. Sink both before they sink you, and never sit still "
             "for long.",
     .start = {{80, 0, 40}, north},
     .way = {{80, 40}, {95, 80}, {85, 150}, {40, 185}, {-20, 170}, {-60, 140}},
     .battle = steamers_at_dusk,
     .weather = Weather::clear_night},
};

/// The steamers' hints, by the view and the reach.
constexpr const char* chase_the_steamer = "Chase the steamer, then switch to the cannon";
constexpr const char* aim_and_fire = "Aim at the ship and fire";
constexpr const char* back_to_the_helm = "Back to the helm and chase the steamer";

/// A steamer on its loop, with its health bar, its gun and its marker.
struct Steamer {
  Object& ship;
  game::shiphealth& health;
  Object& marker;
  Object& fire;
  Object& upper;  ///< What goes as it sinks.
};

Steamer add_steamer(Stage& stage, std::string name, std::string tag, const Battle& battle, float start_distance,
                    Color funnel, Object& bar, Object& target) {
  std::vector<controllers::LaneCorner> corners;
  for (const Vec2 turn : battle.loop) corners.push_back({on_sea(turn, -passenger_ship_draught), 14});
  const std::vector<Vec3> loop = controllers::lane_along(corners, 14, true);
  Object& ship = stage.level.add_child(std::move(name), loop.front());
  ship.set_tag(std::move(tag));
  const PassengerShipParts parts = add_passenger_ship(ship, funnel);
  const Vec3 size = passenger_ship_size;
  ship.add<BoxCollider>(size, y_axis * (size.y / 2));
  auto& body = ship.add<Rigidbody>();
  body.set_kinematic(true);
  body.mass = 400;
  body.drag = 1.2f;
  ship.add<controllers::PathFollower>(
      loop, controllers::PathSettings{
                .speed = battle.ship_speed, .looped = true, .start_distance = start_distance, .heading_span = 12});
  sink_when_wrecked(ship);
  auto& gun = ship.add<game::ShipGun>();
  gun.target = target;
  gun.muzzle = parts.muzzle;
  gun.shell = "EnemyShell";
  gun.flash = "MuzzleFlash";
  gun.settings = battle.guns;
  // Its horn sounds as it comes into range.
  auto& horn = ship.add_child("Horn").add<AudioSource>(sounds::ship_horn());
  horn.range = 300;
  ship.add<ui::EachFrame>([&horn, &ship, &target, range = battle.guns.range, sounded = false]() mutable {
    const bool near = glm::distance(ship.position(), target.position()) < range;
    if (near && !std::exchange(sounded, true)) horn.play();
    if (!near) sounded = false;
  });

  auto& health = ship.add<game::shiphealth>();
  health.bar = bar;
  Object& marker = add_pointer_goal(ship, {0, size.y + 5, 0}, 2.2f, {icons::aim, palette::red, chase_the_steamer});
  Object& fire = add_fire(parts.hull, {0, 2.6f, -2}, 1.4f);
  return {ship, health, marker, fire, parts.upper};
}

/// A buoyed way from the start to a buoy, the level's first goal, with coins along it. Returns the buoy's bay.
Object& add_approach(Stage& stage, const CannonJob& job, Object& boat, std::string hint) {
  const std::vector<Vec3> way = add_course(stage, {.turns = job.way, .gate_width = 18, .gates_apart = 60, .rocks = {}});
  const Vec2 end = job.way.back();
  const Vec2 before = job.way[job.way.size() - 2];
  Object& buoy = add_bay(stage.level, {on_sea(end), heading_of(Vec3{end.x - before.x, 0, end.y - before.y})},
                         boat_size(BoatKind::water_taxi), "", {icons::flag, palette::blue, std::move(hint)});
  buoy.get<game::Goal>().way = way;
  buoy.set_active(true);
  buoy.add<ui::EachFrame>([&buoy, boat = ObjectRef(boat), at = buoy.position()] {
    if (glm::distance(boat->position(), at) < arrived_within) buoy.set_active(false);
  });
  add_route_supplies(stage, boat, way);
  return buoy;
}

/// The steamers' bars and the boat's own.
struct BattleBars {
  Object& enemies;  ///< Both steamers' bars.
  ui::HealthBar first, second, player;
};
BattleBars add_battle_bars(Stage& stage) {
  // A column at the upper right, below the pause and camera buttons and clear of the steering switch, out of the
  // way of the middle of the view, where the aim help puts the target.
  Object& corner = ui::add_anchor(stage.hud.playing, {1, 1});
  Object& bars = ui::add_group(corner, "Bars", {-ui::margin - ui::smallest_button - 1.65f, -ui::margin - 2.7f});
  Object& enemies = ui::add_group(bars, "EnemyBars");
  return {enemies, ui::add_health_bar(enemies, {0, 0}, icons::aim, palette::red, "STEAMER 1"),
          ui::add_health_bar(enemies, {0, -0.95f}, icons::aim, palette::red, "STEAMER 2"),
          ui::add_health_bar(bars, {0, -1.9f}, icons::boat, palette::green, "YOUR BOAT")};
}

void build_battle(Stage& stage, const CannonJob& job) {
  const Battle& battle = *job.battle;
  const BattleBars bars = add_battle_bars(stage);
  // The cannon is the next step while a steamer is within its reach, once the boat is out on the bay.
  struct Lookout {
    game::Cannon* cannon = nullptr;
    ObjectRef buoy;
  };
  auto lookout = std::make_shared<Lookout>();
  const auto cannon_is_next = [lookout] {
    if (game::state().gamewin || lookout->buoy->active()) return false;
    for (const char* name : {"passangership1", "passangership2"}) {
      const ObjectRef ship = find(name);
      if (ship && ship->get<Collider>().enabled() && lookout->cannon->can_reach(*ship)) return true;
    }
    return false;
  };
  const GunBoat gun = add_gun_boat(stage, job.start, cannon_is_next);
  lookout->cannon = &gun.cannon;
  gun.cannon.settings.reach = battle.reach;
  Object& buoy = add_approach(stage, job, gun.boat, "Sail out to the lookout buoy");
  lookout->buoy = buoy;
  // Out at the buoy the fight begins, and the cannon's view comes square behind the barrel for good.
  Object& fighting_waters = stage.level.add_child("FightingWaters", buoy.position());
  fighting_waters.set_tag("change");
  add_trigger<SphereCollider>(fighting_waters, arrived_within);
  gun.boat.add<game::change>().cam1 = gun.cannon_camera;

  const Steamer first =
      add_steamer(stage, "passangership1", "Projectile", battle, 0, palette::red, bars.first.bar, gun.boat);
  const Steamer second = add_steamer(stage, "passangership2", "Projectile1", battle, battle.second_ship_at,
                                     palette::yellow, bars.second.bar, gun.boat);
  // The steamers' bars and markers come into the story once the boat is out at the buoy; the boat's own bar shows
  // from the start, since the steamers fire at it from the start.
  Object& shown = bars.enemies;
  shown.set_active(false);
  stage.level.add<ui::EachFrame>([&buoy, &shown,
                                  markers = std::array{ObjectRef(first.marker), ObjectRef(second.marker)},
                                  begun = false]() mutable {
    if (begun || buoy.active()) return;
    begun = true;
    shown.set_active(true);
    for (const ObjectRef& marker : markers) marker->set_active(true);
  });
  // The first ship holds both ships' fires; each knows both markers.
  for (const Steamer* each : {&first, &second}) {
    game::shiphealth& health = each->health;
    health.fires = {first.fire, second.fire};
    health.one = first.upper;
    health.two = second.upper;
    health.arr = {first.marker, second.marker};
    health.enemybar = bars.enemies;
    health.playerbar = bars.player.group;
    health.controls = gun.shift.truckcontrol;
    health.toop = gun.controls.keys;
  }
  // The steamers' line says what the view in use needs next: at the helm the chase, at the cannon the aim while a
  // steamer is in reach, and the helm once none has been for a moment, as the helm button pulses.
  // Before the buoy, the helm button keeps its own line.
  auto& helm = gun.controls.helm_button.get<ui::Prompt>();
  stage.level.add<ui::EachFrame>([markers = std::array{ObjectRef(first.marker), ObjectRef(second.marker)},
                                  keys = ObjectRef(gun.controls.keys), helm_is_next = gun.helm_is_next, &helm, &buoy,
                                  before_the_buoy = helm.hint] {
    const char* hint = !keys->active() ? chase_the_steamer : helm_is_next() ? back_to_the_helm : aim_and_fire;
    for (const ObjectRef& marker : markers) marker->get<game::Goal>().hint = hint;
    helm.hint = buoy.active() ? before_the_buoy : back_to_the_helm;
  });
  auto& hull = gun.boat.add<game::PlayerHull>();
  hull.bar = bars.player.bar;
  hull.battle = first.ship;
  hull.hit_damage = battle.hull_damage;
  add_ship_phases(stage, gun, bars.player.group);
}

/// Level 2: the firing buoy, the hulk, the ending and the pier.
void build_target_practice(Stage& stage, const CannonJob& job) {
  // The cannon is the next step once the boat has come to the buoy, wherever it has drifted since.
  auto buoy = std::make_shared<ObjectRef>();
  const auto cannon_is_next = [buoy] { return !game::state().gamewin && !(*buoy)->active(); };
  const GunBoat gun = add_gun_boat(stage, job.start, cannon_is_next);
  Object& firing = add_approach(stage, job, gun.boat, "Sail to the firing buoy");
  *buoy = firing;

  // The hulk, moored by the island, with the board that the cannon aims at.
  Object& hulk = add_child_at(stage.level, "Hulk", {on_sea(job.hulk, -target_hulk_draught), 70});
  hulk.set_tag("Projectile");
  add_target_hulk(hulk);
  hulk.add<BoxCollider>(target_hulk_size, y_axis * (target_hulk_size.y / 2));
  auto& body = hulk.add<Rigidbody>();
  body.set_kinematic(true);
  body.mass = 900;
  body.drag = 1.2f;
  sink_when_wrecked(hulk);
  Object& fire = add_fire(hulk, {0, 2, 0}, 1.2f);
  Object& target = add_pointer_goal(hulk, {0, target_hulk_size.y + 4, 0}, 2,
                                    {icons::aim, palette::red, "Switch to the cannon and hit the hulk"});
  // The hulk is the goal once the boat is at the buoy.
  stage.level.add<ui::EachFrame>([&firing, &target, shown = false]() mutable {
    if (!firing.active() && !std::exchange(shown, true)) target.set_active(true);
  });

  // After the hit, the boat goes and comes again behind the dark screen, free to sail on to the pier.
  Object& sailing_on = add_player_boat(stage, BoatKind::water_taxi, job.start);
  Object& sailing_camera = *stage.vehicle_views.children().back();
  sailing_on.set_active(false);
  sailing_camera.set_active(false);
  stage.level.add<ui::EachFrame>([&sailing_on, boat = ObjectRef(gun.boat), placed = false]() mutable {
    if (placed || boat->active()) return;
    placed = true;
    sailing_on.set_position(boat->position());
    sailing_on.set_rotation(boat->rotation());
  });
  // The ending: a slow circle round the burning hulk as it goes down.
  Object& watching = add_child_at(stage.level, "EndingView", {on_sea(job.hulk), 0});
  Object& swing = watching.add_child("Swing");
  swing.add<ui::EachFrame>([&swing] { swing.rotate({0, 0.6f, 0}); });
  Object& lens = swing.add_child("Camera", {0, 14, -34}, {18, 0, 0});
  lens.add<Camera>().depth = cut_scene_depth;
  watching.set_active(false);

  const Pose pier{on_sea({job.pier.position.x, job.pier.position.z}), job.pier.heading};
  Object& berth = add_bay(stage.level, pier, boat_size(BoatKind::water_taxi), "",
                          {icons::boat, palette::blue, formatted("Sail to the {}", job.pier.name)});
  const auto win = stage.win_on_arrival();
  berth.add<ui::EachFrame>([&berth, boat = ObjectRef(sailing_on), at = pier.position, win] {
    if (!boat->active() || glm::distance(boat->position(), at) > 7) return;
    berth.set_active(false);
    win();
  });

  game::controlshide& phases = add_ship_phases(stage, gun, spare());
  phases.ani = watching;
  phases.came = gun.camera;
  phases.boatship = sailing_on;
  phases.cam1 = sailing_camera;
  phases.ships = {target};
  phases.fies = {spare(), fire};
  phases.arr = {phases.arr[0], berth, spare()};
}

void build_level(Stage& stage, int level) {
  const CannonJob& job = *game::row_for_level(jobs, level);
  define_shells();
  job.battle ? build_battle(stage, job) : build_target_practice(stage, job);
  set_the_scene(stage, job.weather, job.title, job.text);
}

}  // namespace

std::vector<WaterLevel> cannon_levels() {
  std::vector<WaterLevel> levels;
  for (const CannonJob& job : jobs)
    levels.push_back(
        {{job.level, job.title, harbour::at(job.title, {job.start.position.x, job.start.position.z + 40}, north)},
         build_level});
  return levels;
}

}  // namespace content::water_taxi
