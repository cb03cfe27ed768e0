#include <array>
#include <map>

#include "content/art/combat_effects.h"
#include "content/art/mesh_kit.h"
#include "content/campaigns/docks/dock_course.h"
#include "content/campaigns/docks/docks_levels.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/supplies.h"
#include "content/hud/cannon_controls.h"
#include "content/hud/icons.h"
#include "content/hud/overhead_bar.h"
#include "content/hud/widgets.h"
#include "content/sounds/sounds.h"
#include "content/worlds/harbour/harbour_pen.h"
#include "content/worlds/harbour/harbour_plan.h"
#include "controllers/car/car_controller.h"
#include "controllers/car/computer_driver.h"
#include "controllers/minimap/minimap.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "game/opponents/arena_cars.h"
#include "game/opponents/arena_outcome.h"
#include "game/opponents/arena_pickups.h"
#include "game/opponents/arena_spawner.h"
#include "game/opponents/arena_weapons.h"
#include "game/opponents/pointer_gun.h"
#include "game/scenery/route_guide.h"

/// The arena in the pen: the player's armed car against four cars that hunt it, ram it and fire homing missiles, and
/// come back 10 s after each wreck. Level 2 fights with the twin guns and has to make its shots count; level 9 with a
/// roof gun that fires where the finger taps, against faster cars at night.
namespace content::dock_wars {
namespace {

using harbour::pen;
using harbour::pen_pickup_spots;
using harbour::pen_spawns;

struct ArenaJob {
  int level;
  std::string_view title, text;
  std::array<VehicleChoice, 4> enemies;
  controllers::ComputerDriverSettings driving;
  float first_wait, stagger;  ///< Seconds from the start to the first of the first four cars, and between them.
  bool shots_left;            ///< Running out of bullets loses.
  bool turret;                ///< The roof gun in place of the twin guns.
  Weather weather;
};

const ArenaJob jobs[] = {
    {.level = 2,
     .title = "Guns in the Pen",
     .text = "Wreck three cars in the pen. Grab the bullets and missiles that appear, and make every shot count: "
             "run out of bullets and the job is lost.",
     .enemies = {{{.kind = VehicleKind::hatchback, .paint = palette::red},
                  {.kind = VehicleKind::saloon, .paint = palette::purple},
                  {.kind = VehicleKind::pickup, .paint = palette::teal},
                  {.kind = VehicleKind::sports, .paint = palette::yellow}}},
     .driving = {.cruising_speed = 30, .reach = 3, .recoil_seconds = 2},
     .first_wait = 0,
     .stagger = 12,
     .shots_left = true,
     .turret = false,
     .weather = Weather::clear_day},
    {.level = 9,
     .title = "Night of the Turret",
     .text = "Night in the pen, and faster cars. Tap a car to fire the roof gun at it, grab missiles, and wreck "
             "two cars before they wreck you.",
     .enemies = {{{.kind = VehicleKind::sports, .paint = palette::red},
                  {.kind = VehicleKind::jeep, .paint = palette::purple},
                  {.kind = VehicleKind::van, .paint = palette::pink},
                  {.kind = VehicleKind::sports, .paint = palette::blue}}},
     .driving = {.cruising_speed = 42, .reach = 3, .recoil_seconds = 1.0f},
     .first_wait = 6,
     .stagger = 20,
     .shots_left = false,
     .turret = true,
     .weather = Weather::clear_night},
};

const VehicleChoice player_choice{.kind = VehicleKind::jeep, .paint = palette::orange};

/// Bullets fly at 90 m/s and are gone after 1.2 s, some 100 m: the pen is 73 m across.
constexpr float bullet_mass = 0.05f, bullet_push = 225, bullet_life = 1.2f;
constexpr float shell_push = 112;      ///< 45 m/s: the roof gun's shell, which the eye can follow and a car can dodge.
constexpr float turret_reload = 3.2f;  ///< Seconds from one shell to the next, while the gun is held at rest.
constexpr float lock_radius = 9, lock_ahead = 16;
constexpr float radar_radius = 30;  ///< Within it an enemy arms its missile.
constexpr float bar_height = 2.6f;

Object& add_part(Object& parent, std::string name, const MeshPtr& mesh, Vec3 position = Vec3{0}) {
  Object& part = parent.add_child(std::move(name), position);
  part.add<MeshRenderer>(mesh);
  return part;
}

MeshPtr missile_mesh(Color body) {
  MeshKit kit;
  kit.rod({0, 0, -0.5f}, {0, 0, 0.35f}, 0.09f, glossy(body), 8);
  kit.rod({0, 0, 0.35f}, {0, 0, 0.55f}, 0.05f, glowing(rgb(0xff5a3c)), 8);
  kit.mirrored([&] { kit.box({0.12f, 0, -0.42f}, {0.16f, 0.02f, 0.16f}, rgb(0x3a3f4a)); });
  kit.box({0, 0.12f, -0.42f}, {0.02f, 0.16f, 0.16f}, rgb(0x3a3f4a));
  return kit.finish();
}

/// A shot: a body without gravity that a push sends along its +Z, found by what it strikes.
Object& furnish_shot(Object& shot, std::string tag, float mass, std::string burst) {
  shot.set_tag(std::move(tag));
  shot.add<SphereCollider>(0.1f);
  auto& body = shot.add<Rigidbody>();
  body.mass = mass;
  body.use_gravity = false;
  auto& flight = shot.add<controllers::Shot>();
  flight.burst = std::move(burst);
  flight.lifetime = 6;
  return shot;
}

/// Where a missile ploughs into the pen's floor: a scorch on the ground, scattered pieces and a wisp of smoke.
constexpr std::string_view missile_debris = "MissileDebris";
constexpr float debris_seconds = 8;

void define_missile_debris() {
  static const MeshPtr scorch = [] {
    MeshKit kit;
    kit.lathe({0, 0.02f, 0}, {{1.3f, 0}, {1.3f, 0.01f}, {0, 0.01f}}, rgb(0x2a2624), 14);
    for (int n = 0; n < 5; ++n) {
      const Vec3 at = direction_of(float(n) * 72 + 20) * (0.5f + 0.15f * float(n % 3));
      kit.box(at + Vec3{0, 0.07f, 0}, {0.22f, 0.1f, 0.14f}, n % 2 ? rgb(0x3a3f4a) : rgb(0x9a9ea6));
    }
    return kit.finish();
  }();
  scene().define_template(std::string(missile_debris), [](Object& debris) {
    debris.add_child("Scorch").add<MeshRenderer>(scorch).casts_shadow = false;
    debris.add_child("Smoke", {0, 0.2f, 0}).add<ParticleSystem>(smoke(0.3f, 3));
    debris.destroy(debris_seconds);
  });
}

void define_shots() {
  define_combat_effects();
  define_missile_debris();
  scene().define_template("Bullet", [](Object& bullet) {
    furnish_shot(bullet, "Bullet", bullet_mass, "BulletHit");
    add_tracer(bullet);
  });
  scene().define_template("TurretShell", [](Object& shell) {
    furnish_shot(shell, "Bullet", bullet_mass, "Blast");
    add_tracer(shell, rgb(0xff9a3c));
  });
  static const MeshPtr ours = missile_mesh(palette::white), theirs = missile_mesh(palette::red);
  scene().define_template("Missile", [](Object& missile) {
    furnish_shot(missile, "Missle", 1, "CarExplosion");
    add_part(missile, "Model", ours);
    add_missile_trail(missile);
    missile.add<game::misspart>().part = missile_debris;
  });
  scene().define_template(std::string(game::aiweaponsystem::missile_template), [](Object& missile) {
    furnish_shot(missile, "AiMissle", 1, "Blast");
    add_part(missile, "Model", theirs);
    add_missile_trail(missile);
    missile.add<game::misspart>().part = missile_debris;
    auto& whoosh = missile.add<AudioSource>(sounds::missile_launch());
    whoosh.range = 120;
    whoosh.play();
  });
}

/// A crate of that colour on a glowing ring, turning slowly, with its mark.
MeshPtr pickup_mesh(Color color) {
  MeshKit kit;
  kit.box({0, 0.75f, 0}, Vec3{1.1f}, glossy(color), 0.12f);
  kit.box({0, 0.75f, 0}, {1.16f, 0.22f, 1.16f}, glowing(palette::white), 0.05f);
  kit.lathe({0, 0.02f, 0}, {{1.5f, 0}, {1.5f, 0.06f}, {1.1f, 0.06f}}, glowing(color), 20);
  return kit.finish();
}

struct PickupKind {
  std::string_view tag, hint;
  char32_t icon;
  Color color;
  std::array<int, 3> spots;  ///< Of the pen's pick-up spots.
};
const PickupKind missiles{"collectmissile", "Fetch the missiles", icons::fire, palette::orange, {0, 1, 2}};
const PickupKind bullets{"collectbullet", "Fetch the bullets", icons::aim, palette::yellow, {3, 4, 0}};
const PickupKind healths{"Playerhealth", "Fetch the repair kit", icons::health, palette::green, {1, 3, 4}};

bool is_out_of_ammunition() { return game::state().shoot <= 0 && game::state().missile <= 0; }

/// The three spots of a family, switched off: each glows, turns, shows on the minimap and, if it `guides`, is the goal
/// while the car has nothing left to fire.
Slots add_pickups(Stage& stage, const PickupKind& family, bool guides) {
  static std::map<std::string_view, MeshPtr> meshes;
  MeshPtr& mesh = meshes[family.tag];
  if (!mesh) mesh = pickup_mesh(family.color);
  Slots spots;
  for (const int spot : family.spots) {
    const Place& place = pen_pickup_spots[spot];
    Object& pickup = add_child_at(stage.level, std::string(family.tag), {place.position, 0});
    Object& crate = add_part(pickup, "Crate", mesh);
    crate.add<ui::EachFrame>([&crate] { crate.rotate({0, 1.5f, 0}); });
    Object& sign = pickup.add_child("Canvas", {0, 2.3f, 0});
    sign.add<Canvas>(ui::hud_layer - 1).world_size = 0.6f;
    ui::add_sprite(sign, "Mark", Vec2{0}, Vec2{1.1f},
                   {.fill = family.color, .corner = 1, .rim = colors::white, .icon = family.icon});
    pickup.add_child("Sparkle", {0, 0.8f, 0})
        .add<ParticleSystem>(ParticleSettings{.rate = 8,
                                              .lifetime = 1.2f,
                                              .box = Vec3{1.4f, 0.8f, 1.4f},
                                              .velocity = {0, 1, 0},
                                              .scatter = 0.2f,
                                              .start_size = 0.25f,
                                              .end_size = 0.05f,
                                              .start_color = family.color,
                                              .end_color = palette::white.with_alpha(0),
                                              .additive = true});
    pickup.set_tag(std::string(family.tag));
    add_trigger<BoxCollider>(pickup, Vec3{2.4f, 2, 2.4f}, y_axis);
    pickup.add<AudioSource>(sounds::chime()).range = 80;
    pickup.add<controllers::MapIcon>(family.icon, family.color, 1.2f);
    auto& goal = pickup.add<game::Goal>(std::string(family.hint));
    goal.look_ahead = 200;  // in plain sight anywhere in the pen: the guide points straight at it
    goal.way = {place.position};
    goal.set_enabled(false);
    pickup.add<ui::EachFrame>([&goal, guides] { goal.set_enabled(guides && is_out_of_ammunition()); });
    pickup.set_active(false);
    spots.append(pickup);
  }
  return spots;
}

/// A pool of burning oil in the pen. The enemy cars, which drive for the player and nothing else, burn out if they
/// run into it; the player's car is built for the arena and crosses it unharmed. It is what the arena calls "road".
void add_oil_pool(Stage& stage, Vec3 centre) {
  static const MeshPtr pool = [] {
    MeshKit kit;
    kit.lathe({0, 0.01f, 0}, {{3.2f, 0}, {3.2f, 0.03f}, {0, 0.03f}}, rgb(0x1d1a1a), 20);
    kit.lathe({0, 0.01f, 0}, {{3.6f, 0}, {3.6f, 0.05f}, {3.2f, 0.05f}}, rgb(0xffc928), 20);
    return kit.finish();
  }();
  Object& oil = add_child_at(stage.level, "OilPool", {centre, 0});
  add_part(oil, "Pool", pool);
  add_fire(oil, {0, 0.1f, 0}, 1.6f).set_active(true);
  Object& edge = oil.add_child("Road");
  edge.set_tag("road");
  add_trigger<BoxCollider>(edge, Vec3{3, 2, 3}, y_axis);
  oil.add<controllers::MapIcon>(icons::fire, palette::red, 1.0f);
}

/// While the mission's text is on the screen.
bool is_mission_card_up() {
  const ObjectRef card = find("BgMission");
  return card && !card->collapsed();
}

/// An enemy car as its template makes it: driven at the player, with its bar, its missile launcher and its fire.
void furnish_enemy(Object& holder, const VehicleChoice& choice, std::string tag, const ArenaJob& job,
                   ObjectRef player_bar) {
  const controllers::ComputerDriverSettings& driving = job.driving;
  Object& car = make_vehicle(holder, choice, {});
  // The car stands where the holder was made, at the top of the scene, and the holder goes.
  car.set_parent({}, Space::world);
  holder.destroy();
  car.set_tag(std::move(tag));
  car.get<controllers::CarController>().player_control = false;
  auto& driver = car.add<controllers::ComputerDriver>(driving);
  driver.target = scene().find_tagged("myCar");
  // It hunts while the drive goes on, until the fight is decided.
  car.add<ui::EachFrame>([&driver] {
    const game::GameManager& record = game::state();
    driver.set_enabled(record.b_IsTimeEnable && !record.gamewin && !record.gameover);
  });
  const Vec3 size = vehicle_size(choice.kind);
  Image& bar = ui::add_overhead_bar(car, size.y + bar_height - 1.2f);
  car.add<game::playheal>().filling = player_bar;
  Object& wheels = car.add_child("RoadSensor", {0, 0.4f, 0});
  add_trigger<BoxCollider>(wheels, Vec3{size.x * 0.8f, 0.6f, size.z * 0.8f});
  wheels.add<game::aicount>();
  add_trigger<SphereCollider>(car.add_child("Radar"), radar_radius);
  car.add<game::aiweaponsystem>();
  car.add_child("AiRocket", {0, size.y + 0.3f, 0.5f});
  add_car_fire(car, {0, size.y * 0.6f, size.z * 0.35f}, bar);
  Object& marker = add_pointer_goal(
      car, {0, size.y + bar_height + 1.2f, 0}, 1.6f,
      {icons::aim, palette::red, job.turret ? "Tap a car to fire the roof gun at it" : "Wreck the cars"});
  marker.set_active(true);
  // Straight at it, wherever it drives in the pen.
  auto& goal = marker.get<game::Goal>();
  goal.look_ahead = 200;
  marker.add<ui::EachFrame>([&goal, &car] { goal.way = {car.position()}; });
  car.add<controllers::MapIcon>(icons::car, palette::red, 1.1f);
}

/// The car's guns, missile rail and lock, its pick-up collector, its damage and the level's outcome.
struct Armament {
  game::ShootFromMouse& guns;
  game::weaponcollect& collector;
  game::playerwin& outcome;
};
Armament arm_player(Object& car, const ArenaJob& job) {
  const Vec3 size = vehicle_size(player_choice.kind);
  auto& guns = car.add<game::ShootFromMouse>();
  guns.projectile = "Bullet";
  guns.projectile1 = "Missile";
  guns.weapon = car;
  guns.spawnProjectilePosition = car.add_child("LeftMuzzle", {-0.55f, size.y * 0.55f, size.z / 2 + 0.4f});
  guns.spawnProjectilePosition1 = car.add_child("RightMuzzle", {0.55f, size.y * 0.55f, size.z / 2 + 0.4f});
  guns.spawnProjectilePosition2 = car.add_child("Rail", {0, size.y + 0.2f, size.z / 2});
  guns.projectileVelocity = bullet_push;
  guns.projectileLife = bullet_life;
  Object& gun_sound = car.add_child("GunSound", {0, 1, size.z / 2});
  gun_sound.add<AudioSource>(sounds::gun_shot()).range = 120;
  guns.toop = gun_sound;
  Object& rail_sound = car.add_child("RailSound", {0, 1.5f, 0});
  rail_sound.add<AudioSource>(sounds::missile_launch()).range = 120;
  guns.cam = rail_sound;
  add_trigger<SphereCollider>(car.add_child("Sights", {0, 1, lock_ahead}), lock_radius);

  car.child("Bumpers").add<game::EnemHealth>();
  Object& collector = car.add_child("Collector", {0, size.y / 2, 0});
  collector.set_tag("Collect");
  collector.add<BoxCollider>(size * 0.6f);
  collector.add<AudioSource>(sounds::coin()).range = 60;
  auto& collect = collector.add<game::weaponcollect>();

  if (job.turret) {
    Object& mount = car.add_child("Turret", {0, size.y + 0.1f, -0.3f});
    static const MeshPtr turret = [] {
      MeshKit kit;
      kit.lathe({0, 0, 0}, {{0.45f, 0}, {0.45f, 0.18f}, {0.3f, 0.32f}}, rgb(0x3a3f4a), 12);
      kit.rod({0, 0.24f, 0}, {0, 0.24f, 1.3f}, 0.07f, glossy(rgb(0x58606e)), 8);
      return kit.finish();
    }();
    add_part(mount, "Gun", turret);
    auto& gun = mount.add<game::ShootFromMouse1>();
    gun.projectile = "TurretShell";
    gun.weapon = mount;
    gun.spawnProjectilePosition = mount.add_child("Muzzle", {0, 0.24f, 1.5f});
    gun.projectileVelocity = shell_push;
    gun.projectileLife = 2;
    gun.smokeParticles = "GunFlash";
    // The view of the road stays as it is, and the right mouse button closes in on it.
    gun.normal_view = 55;
    gun.zoomed_view = 35;
    mount.add<AudioSource>(sounds::cannon_shot()).range = 150;
    // Reloading, the gun goes back to rest and takes no taps.
    mount.add<ui::EachFrame>([&gun, fired = 0, ready_at = 0.0]() mutable {
      if (gun.shots() != fired) fired = gun.shots(), ready_at = game_clock().now() + turret_reload;
      gun.lockControls = game_clock().now() < ready_at;
    });
  }
  return {guns, collect, car.add<game::playerwin>()};
}

/// A pad that fires while it is pressed once, with its count on it. It pulses while a shot would hit.
Object& add_fire_key(Object& parent, std::string name, Vec2 position, Color color, char32_t icon, std::string word,
                     std::string hint, Action action) {
  Button& button = ui::add_pad(parent, std::move(name), position, Vec2{2.3f}, ui::key_look(color, 0.8f));
  button.on_press.add(std::move(action));
  Object& key = button.object();
  ui::add_icon(key, icon, {0, 0.45f}, 1.1f, ui::ink);
  ui::add_text(key, std::move(word), {0, -0.45f}, {.size = 0.36f, .color = ui::ink, .fit_width = 2});
  ui::add_text(key, "0", {0.75f, 0.8f}, ui::outlined(0.42f), "Count");
  key.add<ui::Prompt>(std::move(hint)).set_enabled(false);
  key.set_active(false);
  return key;
}

/// Whether a car lies ahead of the player's, near enough for a shot to hit it.
bool enemy_in_sights(const Object& car, float range) {
  for (const std::string_view tag : game::enemy_slot_tags) {
    for (const ObjectRef& enemy : scene().find_all_tagged(tag)) {
      const Vec3 offset = enemy->position() - car.position();
      const float along = glm::dot(offset, car.forward());
      if (along > 3 && along < range && std::abs(glm::dot(offset, car.right())) < 1.6f) return true;
    }
  }
  return false;
}

void build_arena(Stage& stage, int level) {
  const ArenaJob& job = *game::row_for_level(jobs, level);
  define_shots();
  for (size_t slot = 0; slot < job.enemies.size(); ++slot) {
    define_wreck(std::string(game::arena_slots[slot].wreck), job.enemies[slot]);
    define_wreck(std::string(game::player_wrecks[slot]), player_choice);
  }
  add_child_at(stage.level, std::string(game::wreck_anchor), {Vec3{0, -877, 0}, 0});

  // Missiles that come down on the ground leave their debris there.
  find("Ground")->set_tag("floor");
  // The fight is shut in the pen.
  const harbour::PenGate gate = harbour::add_pen_gate(stage.level);
  gate.barrier.set_local_position(
      {gate.barrier.local_position().x, harbour::PenGate::raised, gate.barrier.local_position().z});
  Object& car = add_player_car(stage, pen_spawns[0], player_choice);
  const Armament arms = arm_player(car, job);

  // The HUD: the player's bar and the kills at the top right and middle, the fire keys above the pedals.
  Object& corner = ui::add_anchor(stage.hud.playing, {1, 1});
  const ui::HealthBar bar = ui::add_health_bar(corner, {-ui::margin - ui::smallest_button - 1.65f, -ui::margin - 2.7f},
                                               icons::car, palette::green, "YOUR CAR");
  bar.bar.set_name("PlayerFilling");
  car.child("Bumpers").get<game::EnemHealth>().filling = bar.bar;
  const int kills = game::kill_target_for_level(level)->kills;
  const ui::Tally tally = ui::add_tally(stage.hud.playing, "Kills", kills, icons::aim, palette::red);
  // The kills show below the clock, once the mission's card has gone from there.
  stage.level.add<ui::EachFrame>([row = ObjectRef(tally.row), fillings = tally.fillings] {
    row->set_active(!is_mission_card_up());
    for (size_t kill = 0; kill < fillings.size(); ++kill) fillings[kill]->set_active(int(kill) < game::state().enemy);
  });

  Object& keys = ui::add_group(stage.hud.actions, "FireKeys");
  Object& fire = add_fire_key(keys, "GunsBtn", {-6.0f, 2.4f}, palette::yellow, icons::aim, "FIRE",
                              "Fire at the car ahead", Action(arms.guns, &game::ShootFromMouse::SpawnProjectile));
  Object& rockets = add_fire_key(keys, "MissileBtn", {-6.0f, 4.9f}, palette::orange, icons::fire, "MISSILE",
                                 "Fire a missile", Action(arms.guns, &game::ShootFromMouse::SpawnProjectile1));
  game::weaponcollect& collect = arms.collector;
  collect.filling = bar.bar;
  collect.shootbtn = fire;
  collect.missilebtn = rockets;
  collect.shoottext = fire.child("Count");
  collect.missiletext = rockets.child("Count");
  if (job.turret) {
    // The roof gun needs no bullets: its key never shows, and bullet offers bring missiles.
    collect.shootbtn = spare();
    collect.shoottext = ui::add_text(spare(), "", Vec2{0}, {}).object();
  }
  // A key pulses while its shot would tell: a car ahead, within reach of a bullet, or locked for a missile.
  keys.add<ui::EachFrame>([&fire, &rockets, car = ObjectRef(car)] {
    fire.get<ui::Prompt>().set_enabled(fire.active() && enemy_in_sights(*car, 45));
    rockets.get<ui::Prompt>().set_enabled(rockets.active() && game::state().playermissile);
  });

  Object& shots_left = ui::add_group(ui::add_anchor(stage.hud.playing, {0, 1}), "ShotsLeft", {0, -ui::margin - 4.1f});
  if (job.shots_left) {
    ui::add_sprite(shots_left, "Back", Vec2{0}, {2.6f, 0.7f}, {.fill = ui::ink.with_alpha(0.7f), .corner = 1});
    ui::add_icon(shots_left, icons::aim, {-0.85f, 0}, 0.5f, palette::yellow);
    Object& digits = ui::add_text(shots_left, "00", {0.3f, 0}, ui::outlined(0.5f), "Shots").object();
    ui::add_text(shots_left, "SHOTS", {-0.25f, 0}, {.size = 0.26f, .color = palette::white});
    digits.set_local_position({0.75f, 0, 0});
    digits.add<game::remainshoot>().shoot = digits;
    // Only once the first bullets are in: the level begins unarmed.
    shots_left.set_active(false);
    stage.level.add<ui::EachFrame>([&shots_left] {
      if (game::state().shoot > 0) shots_left.set_active(true);
    });
  }

  auto& outcome = arms.outcome;
  outcome.filling = bar.bar;
  outcome.controls = Slots(9, spare());
  outcome.controls.put(0, keys);
  outcome.controls.put(1, tally.row);
  outcome.controls.put(2, shots_left);
  outcome.controls.put(5, bar.group);

  // The pick-ups, offered one at a time.
  // The roof gun never runs dry, so there the guide stays on the cars.
  collect.missile = add_pickups(stage, missiles, !job.turret);
  collect.health = add_pickups(stage, healths, !job.turret);
  collect.fire = job.turret ? collect.missile : add_pickups(stage, bullets, true);

  // The cars: four at the corners to begin with, and one more 10 s after each is lost.
  auto& spawner = stage.controller.object().add<game::addenemy>();
  for (size_t slot = 0; slot < job.enemies.size(); ++slot) {
    const std::string name = "ArenaCar" + std::to_string(slot);
    scene().define_template(name, [&job, slot, player_bar = ObjectRef(bar.bar)](Object& holder) {
      furnish_enemy(holder, job.enemies[slot], std::string(game::enemy_slot_tags[slot]), job, player_bar);
    });
    spawner.projet.push_back(name);
  }
  for (const int point : {1, 2, 3, 4, 5}) {
    spawner.position.append(add_child_at(stage.level, "Spawn", pen_spawns[point]));
  }
  // The first four are counted in play from the start, but come into the pen one after another, at the corners.
  stage.level.add<ui::EachFrame>([&job, templates = spawner.projet, driving_for = 0.f, entered = 0]() mutable {
    if (!game::state().b_IsTimeEnable || entered >= int(templates.size())) return;
    driving_for += game_clock().delta();
    if (driving_for < job.first_wait + float(entered) * job.stagger) return;
    const Place& corner = pen_spawns[2 + entered];
    scene().instantiate(templates[size_t(entered)], corner.position, from_euler({0, corner.heading, 0}));
    ++entered;
  });
  add_oil_pool(stage, {pen.x + pen.width * 0.72f, 0, pen.y + pen.height * 0.3f});

  // Coins round the pen, where the fight goes.
  const float inset = 9;
  const std::vector<Vec3> round{{pen.x + inset, 0, pen.y + inset},
                                {pen.x + pen.width - inset, 0, pen.y + inset},
                                {pen.x + pen.width - inset, 0, pen.y + pen.height - inset},
                                {pen.x + inset, 0, pen.y + pen.height - inset},
                                {pen.x + inset, 0, pen.y + inset + 8}};
  add_coins(stage, round, 8);
  // And across the middle, from the gate to the far corners, where the cars come from.
  const Vec3 gate_side = pen_spawns[0].position, middle = harbour::pen_middle.position;
  add_coins(stage, {gate_side + Vec3{6, 0, 0}, middle, pen_spawns[2].position}, 3);
  add_coins(stage, {middle + Vec3{0, 0, -4}, pen_spawns[3].position}, 2);

  set_the_scene(stage, {.weather = job.weather, .title = job.title, .text = job.text});
}

}  // namespace

std::vector<FamilyLevel> arena_levels() {
  return {{{2, jobs[0].title, harbour::pen_middle}, build_arena},
          {{9, jobs[1].title, harbour::pen_middle}, build_arena}};
}

}  // namespace content::dock_wars
