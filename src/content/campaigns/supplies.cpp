/*
 * Lays out what the player gathers and uses up on the way: rows of coins and stopwatches along a
 * route, and a fuel tank with its gauge, pumps and refuelling scene. Coins and stopwatches come
 * from one helper, which makes a raised trigger with a child called "Model" that the callers then
 * look up and adapt. The fuel side is wired round a single gauge object, shared by the tank, the
 * refuelling service and the game controller. Coins keep clear of the goals that exist when they
 * are laid, so a level adds its bays first.
 */
#include "content/campaigns/supplies.h"

#include "content/art/people.h"
#include "content/art/pickups.h"
#include "content/campaigns/markers.h"
#include "content/sounds/sounds.h"
#include "controllers/roads/lane.h"
#include "engine/animation/animation.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/core/countdown.h"
#include "game/missions/fuel.h"
#include "game/scenery/spinners.h"
#include "game/scenery/text_effects.h"

namespace content {
namespace {

using controllers::MapIcon;

constexpr float pickup_range = 110;

/// A trigger with a spinning model, which rests while the player is far away.
Object& add_pickup(Stage& stage, Object& parent, std::string name, std::string tag, Vec3 position, MeshPtr mesh,
                   float size) {
  Object& pickup = parent.add_child(std::move(name), position + y_axis * 1.1f);
  pickup.set_tag(std::move(tag));
  add_trigger<SphereCollider>(pickup, 1.2f);
  // The starting angle comes from the place, so neighbours do not all face the same way: coins 5 m
  // apart along x begin 45 degrees apart.
  Object& model = pickup.add_child("Model", Vec3{0}, {0, position.x * 9 + position.z * 9, 0});
  model.set_local_scale(size);
  model.add<MeshRenderer>(std::move(mesh));
  model.add<game::StopRotation>();
  // Only the model is watched, not the pickup that holds the trigger.
  stage.details.watch(model, pickup_range);
  return pickup;
}

void add_pump(Object& parent, const Place& place) {
  Object& pump = add_child_at(parent, std::string(place.name), place);
  pump.set_tag("fuel");
  // Raising the centre by half the height stands the box on the ground of the place, from 0 to 3 m
  // up.
  add_trigger<BoxCollider>(pump, Vec3{1.2f, 3, 2.5f}, y_axis * 1.5f);
  add_bay_outline(pump, {3.6f, 10}, palette::orange);
  pump.add<MapIcon>(icons::fuel, palette::orange, 0.5f);
}

}  // namespace

// Each row begins a fifth of the way into its own stretch of the route and lays coins one gap
// apart until it has four. With 660 m and 6 rows a stretch is 110 m, so the first row lies at 22,
// 27, 32 and 37 m and the second starts at 132 m.
void add_coins(Stage& stage, const std::vector<Vec3>& route, int rows, const CoinSettings& settings) {
  constexpr int coins_in_a_row = 4;
  const float gap = settings.gap, clear_of_goals = gap * 3;
  // One chime and one sparkle serve all the coins. They belong to the coins' parent, since the
  // callbacks of the coins keep references to them.
  Object& coins = stage.level.add_child("Coins");
  auto& chime = coins.add<AudioSource>(sounds::coin());
  auto& sparkle = coins.add_child("Sparkle").add<ParticleSystem>(ParticleSettings{.lifetime = 0.55f,
                                                                                  .velocity = {0, 4, 0},
                                                                                  .scatter = 4,
                                                                                  .end_size = 0.1f,
                                                                                  .start_color = palette::yellow,
                                                                                  .additive = true,
                                                                                  .plays_at_start = false});

  // Looks the goals up afresh for each point. The clearance is three gaps, measured without
  // height: 15 m at the default gap, 27 m at a gap of 9.
  const auto is_by_a_goal = [=](Vec3 point) {
    const auto& goals = game::Goal::all();
    return std::any_of(goals.begin(), goals.end(),
                       [&](auto* goal) { return flat_distance(goal->object().position(), point) < clear_of_goals; });
  };
  const float stretch = controllers::length_of(route) / float(rows);
  for (int row = 0; row < rows; ++row) {
    float distance = stretch * (float(row) + 0.2f);
    // A point near a goal is passed over without being counted, so the row slides on instead of
    // losing a coin. The limit is the end of the whole route, and a row that meets it stays short.
    for (int laid = 0; laid < coins_in_a_row && distance < stretch * float(rows); distance += gap) {
      const Vec3 position = controllers::point_along(route, distance);
      if (is_by_a_goal(position)) continue;
      ++laid;
      Object& coin = add_pickup(stage, coins, "Coin", "point", position, pickups::coin(), settings.size);
      coin.child("Model").get<MeshRenderer>().shadow_mesh = pickups::coin_shadow();
      coin.add<game::Coin>().on_taken.add([&chime, &sparkle, at = coin.position()] {
        chime.play();
        sparkle.object().set_position(at);
        sparkle.emit(14);
      });
    }
  }
}

void add_time_pickups(Stage& stage, Object& vehicle, const std::vector<Vec3>& route) {
  constexpr float stopwatch_size = 1.5f, pulse_rest = 2.4f;
  auto& collector = vehicle.add<game::timerincrease>();
  collector.sound = vehicle.add_child("TimeBonusSound").add<AudioSource>(sounds::time_bonus()).object();
  // The three stand at 0.31, 0.57 and 0.83 of the route, which is 310, 570 and 830 m along one of
  // 1000 m.
  for (const int number : {1, 2, 3}) {
    const Vec3 position =
        controllers::point_along(route, controllers::length_of(route) * (0.05f + 0.26f * float(number)));
    Object& pickup = add_pickup(stage, stage.level, formatted("t{}", number), "timer1", position, pickups::stopwatch(),
                                stopwatch_size);
    pickup.add<MapIcon>(icons::add_time, palette::purple, 0.42f);
    // The stopwatch throbs: its holder swings between its own scale and the pulse's, a fifth larger.
    Object& pulse = pickup.add_child("Pulse");
    pulse.set_local_scale(pulse_rest);
    Object& model = pickup.child("Model");
    model.set_parent(pulse);
    // 1.5 / 2.4 = 0.625, which under a holder scaled to 2.4 gives the stopwatch its size of 1.5
    // again. Set after the change of parent, it holds whatever that change does to the scale.
    model.set_local_scale(stopwatch_size / pulse_rest);
    pulse.add<game::timescale>();
    collector.timers.append(pickup);
  }
}

void add_route_supplies(Stage& stage, Object& vehicle, const std::vector<Vec3>& route) {
  constexpr float longer_route = 600;
  const float length = controllers::length_of(route);
  // One row for each full 110 m, but at least five: 600 m still gives five, 770 m gives seven.
  add_coins(stage, route, std::max(5, int(length / 110)));
  if (length > longer_route) add_time_pickups(stage, vehicle, route);
}

Object& add_refuelling_scene(Object& vehicle) {
  // The vehicle needs its box collider by now, as the whole scene is measured from it. At 4 m
  // long, the camera's reach is 6.9 m.
  const Vec3 size = vehicle.get<BoxCollider>().size;
  const float reach = 4.5f + size.z * 0.6f;
  Object& scene = vehicle.add_child("Refuelling");
  // An attendant beside the tank pours from the can in his hands.
  Object& attendant = scene.add_child("Attendant", {-size.x / 2 - 1, 0, -size.z / 4});
  attendant.set_local_euler({0, 90, 0});
  make_person(attendant, {.top = palette::orange, .bottom = palette::navy, .clothes = PersonLook::Clothes::uniform});
  Object& can = scene.add_child("Can", {-size.x / 2 - 0.45f, 1.15f, -size.z / 4});
  can.add<MeshRenderer>(pickups::fuel_can());
  // The pickup's can is made to be seen from afar; in hand it is the size of a real one.
  can.set_local_scale(Vec3{0.6f});
  Object& camera = scene.add_child("Camera");
  camera.add<Camera>().depth = cut_scene_depth;
  camera.add<game::lookat>().target = scene.add_child("Focus", y_axis * size.y / 2.f);

  constexpr float seconds = game::Fuelanimation::refuel_seconds;
  using Property = Clip::Property;
  // The tracks name the children made above, so the names must match. The clip moves the camera
  // but does not turn it, leaving its aim to the focus. The can's keys stay in order only while
  // the refuel lasts more than 1.6 seconds.
  scene.add<Animation>(std::vector{
      share({.name = "Refuel",
             .seconds = seconds,
             .tracks = {{"Camera",
                         Property::position,
                         {{0, {-reach * 0.7f, 2.8f, reach * 0.8f}}, {seconds, {-reach, 2.4f, reach * 0.2f}}}},
                        {"Can",
                         Property::euler,
                         {{0, Vec3{0}}, {0.8f, {0, 0, -55}}, {seconds - 0.8f, {0, 0, -75}}, {seconds, Vec3{0}}},
                         true}},
             .cues = {{0, "pour"}}})});
  scene.add<OnMessage>("pour", [&sound = scene.add<AudioSource>(sounds::refuel())] { sound.play(); });
  scene.set_active(false);
  return scene;
}

Object& add_fuel(Stage& stage, Object& parent, Object& vehicle, const std::vector<Place>& pumps, float in_tank) {
  using game::Fuelanimation;
  Object& gauge = stage.hud.add_fuel_gauge();
  stage.controller.controls.put(game::GameController::Driving::fuel_bar, gauge);

  auto& tank = vehicle.add<game::fuel>();
  tank.speed = 0.006f;
  tank.filling = gauge;
  // The spares fill the slots first and the real control then replaces one; the other way round,
  // this assignment would wipe it out.
  tank.controls = spare_slots(game::fuel::control_slots);
  tank.controls.put(game::fuel::throttle, stage.hud.controls.driving);

  // One value sets both the fuel in the game's state and the width of the gauge, so the two agree
  // at the start: 0.4 gives both 0.4.
  vehicle.add<OnStart>(
      [&gauge, in_tank] { gauge.get<ClippedSprite>().clip_to_width(game::state().fuelamount = in_tank); });

  // Read once, so that the waiting bar and the out-of-money notice quote the same price.
  const int price = Fuelanimation::price();
  const WaitingBar bar =
      stage.hud.add_waiting_bar<ClippedSprite>(icons::fuel, formatted("Full tank: {} coins", price), palette::orange);
  auto& service = vehicle.add<Fuelanimation>();
  service.fuelani = add_refuelling_scene(vehicle);
  service.fuelbar = gauge;
  service.bar = bar.panel;
  service.fillingbar = bar.filling;
  service.cars = spare_slots(Fuelanimation::model_slots);
  service.controls = spare_slots(Fuelanimation::control_slots);
  service.controls.put(Fuelanimation::throttle, stage.hud.controls.driving);
  service.controls.put(Fuelanimation::out_of_money_panel,
                       stage.hud.add_notice("OutOfMoney", icons::coin, palette::red,
                                            formatted("Not enough coins. A full tank costs {}.", price)));
  for (const Place& place : pumps) add_pump(parent, place);
  return gauge;
}

}  // namespace content
