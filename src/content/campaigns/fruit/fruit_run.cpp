#include "content/campaigns/fruit/fruit_run.h"

#include "content/campaigns/markers.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "controllers/camera/follow_camera.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "game/core/hud.h"
#include "game/missions/fruit_stops.h"
#include "game/missions/hitch_win.h"

namespace content {
namespace {

using game::collectfruits;

/// Metres: far enough back to see the bike and the cart before it.
constexpr float hitch_view_distance = 10;
/// The win's slots for the pedals, which it shrinks away, and for the hitch key, which it switches off.
constexpr int pedals_slot = 0, hitch_key_slot = 4;
static_assert(game::controloff::scaled_controls.contains(pedals_slot) &&
              game::controloff::switched_controls.contains(hitch_key_slot));

/// The barrier stands just beyond the stop at the kerb, its arm across the lane that leads on: it is up while the
/// vehicle comes and stands there, and comes down behind it. There it does not come between the camera and the cart.
Pose barrier_beyond(const Place& stop) {
  const Vec3 ahead = direction_of(stop.heading);
  return {stop.position + ahead * 6.5f + right_of(ahead) * 1.9f, stop.heading + 180};
}

/// The stops give the driving controls fixed scales. They go to a stand-in, whose changes switch the controls off and
/// on at their own scale, as they are laid out.
Object& stand_in_for_driving_controls(Stage& stage) {
  Object& stand_in = stage.level.add_child("DrivingControlsStandIn");
  stand_in.add<ui::EachFrame>([&stand_in, driving = stage.hud.controls.driving, was_shown = true]() mutable {
    const bool shown = stand_in.local_scale().x > 0;
    if (std::exchange(was_shown, shown) != shown) driving->set_local_scale(shown ? 1 : 0);
  });
  return stand_in;
}

TowRig add_rig(Stage& stage, const FruitRun& run) {
  return run.vehicle == VehicleKind::rickshaw ? add_rickshaw_with_cart(stage, run.start)
                                              : add_quad_bike_with_cart(stage, run.start);
}

}  // namespace

void build(Stage& stage, const FruitRun& run) {
  const int level = run.level;
  if (int(run.stops.size()) != collectfruits::stops_of(level))
    throw_missing(formatted("the {} fruit stops of level {}", collectfruits::stops_of(level), level));
  const TowRig rig = add_rig(stage, run);
  Stage::add_follow_camera(stage.vehicle_views, rig.vehicle, driving_depth);
  for (int i = 0; i < run.crates_aboard; ++i) rig.load.put_on(run.stops.front().fruit, run.stops.front().container);
  add_gate_opener(stage, rig.vehicle);
  for (const Pose& gate : run.gates) add_gate(stage, gate, 10, run.solid_gates);

  auto& stops = rig.vehicle.add<collectfruits>();
  stops.cart = rig.cart;
  stops.controls = spare_slots(collectfruits::control_slots);
  stops.controls.put(collectfruits::large_controls.first(), stand_in_for_driving_controls(stage));
  stops.controls.put(collectfruits::switched_controls[0], stage.hud.map);
  stops.points = spare_slots(collectfruits::point_slots);

  // The arrival table names the slot that each stop shows; the release table, the slot of the next stop.
  std::vector<Object*> shown;
  for (int count = 0; count < int(run.stops.size()); ++count) {
    const FruitStopPlan& job = run.stops[size_t(count)];
    const FruitStop stop = add_fruit_stop(stage, job, rig.load);
    if (run.barriers) add_barrier(stage, barrier_beyond(job.place), job.kind == FruitStopPlan::unload);
    stops.points.put(collectfruits::arrival_at(level, count)->shown, stop.show);
    if (count == 0) {
      stop.stop.set_active(true);
    } else {
      stops.points.put(collectfruits::release_at(level, count - 1)->on.first(), stop.stop);
    }
  }

  std::vector<Pose> places{run.start};
  for (const FruitStopPlan& job : run.stops) places.push_back(job.place);
  add_route_supplies(stage, rig.vehicle, stage.route_through(places));
  stage.set_weather(run.weather);
  add_opening(stage, run.title, run.text);
}

void build(Stage& stage, const CartHitch& hitch) {
  const Vec3 ahead = direction_of(hitch.cart.heading);
  // The cart faces the bike, which meets its drawbar in the bay before it.
  const Pose cart{hitch.cart.position, hitch.cart.heading + 180};
  const LooseCart loose = add_quad_bike_and_loose_cart(stage, hitch.start, cart);
  Object& bike = loose.rig.vehicle;
  Object& driving_view = Stage::add_follow_camera(stage.vehicle_views, bike, driving_depth);
  Object& bay = add_bay(stage.level, {hitch.cart.position - ahead * 3.4f, hitch.cart.heading},
                        vehicle_size(VehicleKind::quad_bike), "Joint",
                        {icons::hitch, palette::blue, formatted("Drive up to the cart at {}", hitch.cart.name)});
  bay.set_active(true);

  // At the cart the bike stands a moment while the view draws back over the cart, and then the hitch button comes
  // up; it wins the level, and the view closes in on the rig.
  Object& hitch_view = Stage::add_follow_camera(stage.vehicle_views, bike, walking_depth);
  hitch_view.get<controllers::FollowCamera>().distance = hitch_view_distance;
  Object& stand = bay.add_child("Stand");
  stand.set_tag("joint");
  add_trigger<BoxCollider>(stand, bay_core, y_axis * (bay_core.y / 2));
  auto& standing = bike.add<game::jointed>();
  standing.player = bike;
  standing.cam1 = driving_view;
  standing.plane = bay.child("PointerAnchor");
  standing.indicate = bay.child("PulseAnchor");
  standing.coll = stand;
  standing.map = stage.hud.map;
  // The hitch button comes up once the bike has stood its moment: a body held still cannot be hitched.
  standing.mapioc = loose.hitch_key;
  loose.hitch_key.set_active(false);
  // The bike is held in the bay, so its controls go, and the hitch button takes the pedals' place.
  standing.brake = stage.hud.controls.driving;
  standing.plan1 = standing.brake1 = spare();

  auto& win = stage.controller.object().add<game::controloff>();
  win.controls = spare_slots(game::controloff::control_slots);
  win.controls.put(pedals_slot, stage.hud.controls.driving);
  win.controls.put(hitch_key_slot, loose.hitch_key);
  win.controls.put(game::controloff::camera, hitch_view);

  add_route_supplies(stage, bike, stage.route_through({hitch.start, hitch.cart}));
  stage.set_weather(hitch.weather);
  add_opening(stage, hitch.title, hitch.text);
}

}  // namespace content
