#include <array>
#include <cmath>
#include <memory>

#include "content/art/combat_effects.h"
#include "content/campaigns/docks/dock_course.h"
#include "content/campaigns/docks/docks_levels.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/hud/overhead_bar.h"
#include "content/hud/widgets.h"
#include "content/worlds/harbour/harbour_pen.h"
#include "controllers/car/car_controller.h"
#include "controllers/car/car_recovery.h"
#include "controllers/car/computer_driver.h"
#include "controllers/roads/lane.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/core/hud.h"
#include "game/opponents/ramming_duels.h"
#include "game/scenery/route_guide.h"

/// Ramming duels in the pen: the gate rises behind the player's car, rivals hunt it, and a rival is wrecked only by
/// the player's nose. Once they are beaten the gate sinks, and driving out wins.
namespace content::dock_wars {
namespace {

using namespace harbour;
using game::enemyhealth;
using game::moveup;

struct Rival {
  VehicleChoice look;
  int spawn;  ///< Of the pen's spawns.
  /// What it drives at, in the space of the player's car: it goes for the tail or a flank, where the player's nose
  /// is not, and the player has to turn to meet it.
  Vec3 aim;
};

struct Duel {
  int level;
  std::string_view title, text;
  std::vector<Rival> rivals;
  controllers::ComputerDriverSettings driving;
  float hunt_seconds, regroup_seconds;  ///< A rival hunts the player, then makes for a corner, and again.
  int coin_rows;                        ///< Round the middle.
  Weather weather = Weather::clear_day;
};

const Duel duels[] = {
    {.level = 1,
     .title = "Grudge Match",
     .text = "A rival has shut you in the pen with him. Ram his car with your nose until it burns out, then drive out "
             "through the gate.",
     .rivals = {{{.kind = VehicleKind::sports, .paint = palette::red}, 1, {0, 0, -4}}},
     .driving = {.cruising_speed = 30, .patience_seconds = 0.8f, .backing_seconds = 1.5f},
     .hunt_seconds = 7,
     .regroup_seconds = 4,
     .coin_rows = 4},
    {.level = 7,
     .title = "Three on One",
     .text = "Three cars gang up on you in the pen. Hit each of them with your nose until it is wrecked, dodge when "
             "they charge, then drive out.",
     .rivals = {{{.kind = VehicleKind::saloon, .paint = palette::purple}, 1, {0, 0, -4}},
                {{.kind = VehicleKind::pickup, .paint = palette::blue}, 2, {-2.5f, 0, -3}},
                {{.kind = VehicleKind::hatchback, .paint = palette::green}, 3, {2.5f, 0, -3}}},
     .driving = {.cruising_speed = 34, .patience_seconds = 0.7f, .backing_seconds = 1.3f},
     .hunt_seconds = 7,
     .regroup_seconds = 4.5f,
     .coin_rows = 5,
     .weather = Weather::clear_night},
};

/// The pen's four corners, where rivals draw off to, to come again.
using Corners = std::array<ObjectRef, 4>;

constexpr std::string_view ram_hint = "Ram the marked car with your nose";

/// A rival of the duel, held still until the gate is up, with its bar, its fire and the marker that says it is next.
struct RivalCar {
  Object& car;
  Image& bar;
  Object& fire;
  Object& marker;
};

RivalCar add_rival(Stage& stage, const Duel& duel, int slot, Object& player_car, const Corners& corners) {
  const Rival& rival = duel.rivals[size_t(slot - 1)];
  const Vec3 size = vehicle_size(rival.look.kind);
  Object& car = make_vehicle(stage.level, rival.look, pen_spawns[rival.spawn]);
  car.set_tag(std::string(enemyhealth::slot_tags[size_t(slot - 1)]));
  car.get<controllers::CarController>().player_control = false;
  car.get<controllers::CarRecovery>().choose_place = [](const Pose& last_safe) { return last_safe; };
  // It hunts for a while, then drives off to a corner of the pen to come again: the moment to catch it.
  auto& driver = car.add<controllers::ComputerDriver>(duel.driving);
  Object& aim = player_car.add_child("RivalAim", rival.aim);
  // Each rival keeps its own time, so that they do not all draw off at once, and goes to another corner each time.
  car.add<ui::EachFrame>([&driver, aim = ObjectRef(aim), corners, slot, &duel] {
    const double cycle = duel.hunt_seconds + duel.regroup_seconds;
    const double time = game_clock().now() + slot * 2.3;
    const auto lap = size_t(time / cycle);
    driver.target = time - double(lap) * cycle < duel.hunt_seconds ? aim : corners[(lap + size_t(slot)) % 4];
  });
  game::hold_body(car);
  Image& bar = ui::add_overhead_bar(car, size.y + 1.4f);
  Object& fire = add_fire(car, {0, size.y * 0.75f, size.z / 2 - 0.9f}, 0.9f);
  Object& marker = add_pointer_goal(car, {0, size.y + 3, 0}, 1.6f, {icons::aim, palette::red, std::string(ram_hint)});
  // In the pen a rival is in plain sight: the guide points straight at it, not by the roads.
  marker.get<game::Goal>().look_ahead = 200;
  // It blows up as its bar empties, and leaves a smoking shell when it is taken away.
  const std::string wreck = "Wreck" + std::to_string(slot);
  define_wreck(wreck, rival.look);
  car.add<ui::EachFrame>([&car, &bar, blown = false]() mutable {
    if (bar.fill_amount() <= 0 && !std::exchange(blown, true)) scene().instantiate("CarExplosion", car.position());
  });
  stage.level.add<ui::EachFrame>([car = ObjectRef(car), wreck, left = false]() mutable {
    if (!car || car->active() || std::exchange(left, true)) return;
    scene().instantiate(wreck, car->position() * Vec3{1, 0, 1}, car->rotation());
  });
  return {car, bar, fire, marker};
}

/// Above the far side of the pen, looking back at the gate, with the cars between.
Object& add_gate_camera(Stage& stage) {
  const Vec3 from{pen.x + 34, 10, pen_gate.position.z + 20}, to{pen.x - 1, 1.5f, pen_gate.position.z};
  const Vec3 look = to - from;
  const float pitch = glm::degrees(std::atan2(-look.y, glm::length(Vec2{look.x, look.z})));
  Object& camera = stage.level.add_child("CutSceneCamera", from, {pitch, heading_of(look), 0});
  auto& lens = camera.add<Camera>();
  lens.depth = cut_scene_depth;
  lens.field_of_view = 55;
  return camera;
}

/// The trigger that rivals are knocked by: across the nose of the car, a little wider than it.
void add_ram_zone(Object& car, VehicleKind kind) {
  const Vec3 size = vehicle_size(kind);
  Object& zone = car.add_child("RamZone", {0, size.y / 2 + 0.2f, size.z / 2 + 0.35f});
  add_trigger<BoxCollider>(zone, Vec3{size.x + 0.6f, size.y * 0.8f, 1.3f});
}

/// Coins where the fight goes: across the pen to the first rival, round the middle, and on the way out.
void add_pen_coins(Stage& stage, const Duel& duel, const std::vector<Vec3>& way_out) {
  add_coins(stage, {pen_spawns[0].position, pen_spawns[duel.rivals.front().spawn].position}, 2, {.gap = 3});
  std::vector<Vec3> ring;
  constexpr float radius = 21;
  for (float heading = 0; heading <= 360; heading += 6)
    ring.push_back(pen_middle.position + direction_of(heading) * radius);
  add_coins(stage, ring, duel.coin_rows, {.gap = 4});
  add_coins(stage, way_out, 2, {.gap = 3});
}

void build_duel(Stage& stage, int level) {
  const Duel& duel = *game::row_for_level(duels, level);
  define_combat_effects();
  const VehicleChoice look{.kind = VehicleKind::jeep, .paint = palette::orange};
  Object& car = add_player_car(stage, pen_spawns[0], look);
  // Put back where it last stood safely, which is in the pen, rather than on the nearest street.
  car.get<controllers::CarRecovery>().choose_place = [](const Pose& last_safe) { return last_safe; };
  game::hold_body(car);
  add_ram_zone(car, look.kind);

  const PenGate gate = add_pen_gate(stage.level);
  add_pen_crowd(stage.level);
  Corners corners;
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = add_child_at(stage.level, "Corner", pen_spawns[i + 2]);
  Object& keeper = stage.level.add_child("GateKeeper");
  Object& exit = add_bay(stage.level, pen_way_out, vehicle_size(look.kind), "",
                         {icons::flag, palette::green, "Drive out through the gate"});
  // Out of the pen there is no road, only the way to the gate.
  exit.get<game::Goal>().way = controllers::lane_along(
      {{pen_middle.position, 0}, {pen_gate.position + x_axis * 6.f, 0}, {pen_way_out.position, 0}}, 6, false);

  auto& health = car.add<enemyhealth>();
  health.barfilling = spare_slots(enemyhealth::bar_slots);
  health.fire = spare_slots(enemyhealth::fire_slots);
  health.cars = spare_slots(enemyhealth::car_slots);
  health.winpoint = keeper;
  auto& rules = keeper.add<moveup>();
  // The cut-scene begins with the drive, once the title card has gone.
  rules.set_enabled(false);
  keeper.add<ui::EachFrame>([&rules] {
    if (game::state().b_IsTimeEnable && !rules.enabled()) rules.set_enabled(true);
  });
  rules.win = gate.barrier;
  rules.camer = add_gate_camera(stage);
  rules.arrow = level == 1 ? ObjectRef(exit) : ObjectRef(spare());
  rules.car = spare_slots(moveup::car_slots);
  rules.car.put(0, car);

  const enemyhealth::Duel& row = *game::row_for_level(enemyhealth::duels, level);
  std::vector<int> released;
  game::row_for_level(moveup::releases, level)->cars.for_each([&](int slot) { released.push_back(slot); });
  auto rivals = std::make_shared<std::vector<RivalCar>>();
  for (int slot = 1; slot <= row.enemies; ++slot) {
    const RivalCar rival = add_rival(stage, duel, slot, car, corners);
    rivals->push_back(rival);
    health.barfilling.put(row.first_bar + slot - 1, rival.bar.object());
    health.fire.put(row.first_bar + slot - 1, rival.fire);
    if (level != 1) health.cars.put(row.first_bar + slot - 2, rival.car);
    rules.car.put(released[size_t(slot - 1)], rival.car);
  }

  // Once the fight is on, the nearest rival still standing is marked, and stays marked until it is wrecked. Once
  // all are beaten and the gate is down, the way out is the goal.
  auto marked = std::make_shared<int>(-1);
  stage.level.add<ui::EachFrame>([rivals, marked, car = ObjectRef(car), &exit, barrier = ObjectRef(gate.barrier),
                                  camera = rules.camer, out = false]() mutable {
    const auto standing = [](const RivalCar& rival) { return rival.car.active() && rival.bar.fill_amount() > 0; };
    const bool fighting = !car->get<Rigidbody>().is_kinematic() && !camera->active();
    if (*marked >= 0 && !standing((*rivals)[size_t(*marked)])) *marked = -1;
    if (*marked < 0 && fighting) {
      float nearest = 1e9f;
      for (size_t i = 0; i < rivals->size(); ++i) {
        const float distance = flat_distance((*rivals)[i].car.position(), car->position());
        if (standing((*rivals)[i]) && distance < nearest) {
          nearest = distance;
          *marked = int(i);
        }
      }
    }
    for (size_t i = 0; i < rivals->size(); ++i) (*rivals)[i].marker.set_active(fighting && *marked == int(i));
    const bool beaten = std::none_of(rivals->begin(), rivals->end(), standing);
    if (!beaten || camera->active() || barrier->local_position().y > moveup::lowered + 0.01f || out) return;
    // The gate is down: the way out is the goal, and the pause button that the gate's cut-scene took comes back.
    out = true;
    exit.set_active(true);
    game::hud::show_pause(true);
  });
  // While the gate sinks under the cut-scene camera, the car waits for it, as it waited while the gate rose.
  car.add<ui::EachFrame>([&car, camera = rules.camer, freed = false, held = false]() mutable {
    freed = freed || !car.get<Rigidbody>().is_kinematic();
    if (!freed || camera->active() == held) return;
    held = camera->active();
    held ? game::freeze_vehicle(car) : game::free_vehicle(car);
  });
  // Nor do the driving controls and the pause button show under it, once the drive has begun.
  car.add<ui::EachFrame>([driving = stage.hud.controls.driving, camera = rules.camer, shown = Vec3{0}]() mutable {
    const bool hides = camera->active() && game::state().b_IsTimeEnable;
    if (hides && driving->local_scale().x > 0) {
      shown = driving->local_scale();
      driving->set_local_scale(Vec3{0});
      game::hud::show_pause(false);  // The end of the rise gives it back, and the way out after the sinking.
    } else if (!hides && shown.x > 0) {
      driving->set_local_scale(std::exchange(shown, Vec3{0}));
    }
  });
  const auto win = stage.win_on_arrival();
  exit.add<ui::EachFrame>([&exit, car = ObjectRef(car), win, won = false]() mutable {
    if (!exit.active() || won || flat_distance(car->position(), exit.position()) > 4) return;
    won = true;
    exit.set_active(false);
    win();
  });

  add_pen_coins(stage, duel, exit.get<game::Goal>().way);
  set_the_scene(stage, {.weather = duel.weather, .title = duel.title, .text = duel.text});
}

}  // namespace

std::vector<FamilyLevel> duel_levels() {
  std::vector<FamilyLevel> levels;
  for (const Duel& duel : duels) levels.push_back({{duel.level, duel.title, pen_middle}, build_duel});
  return levels;
}

}  // namespace content::dock_wars
