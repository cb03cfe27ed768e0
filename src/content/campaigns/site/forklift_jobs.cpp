#include <memory>
#include <optional>

#include "content/art/mesh_kit.h"
#include "content/art/palette.h"
#include "content/campaigns/machines.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/site/pallet_yard.h"
#include "content/campaigns/site/site_deliveries.h"
#include "content/campaigns/site/site_levels.h"
#include "content/campaigns/site/yard_way.h"
#include "content/campaigns/stage.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/hud/widgets.h"
#include "content/sounds/sounds.h"
#include "content/worlds/farm/farm_plan.h"
#include "controllers/roads/lane.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/level_steps.h"
#include "game/missions/deliveries.h"
#include "game/missions/truck_stops.h"
#include "game/scenery/cameras.h"
#include "game/vehicles/work_machines.h"

namespace content::site {
namespace {

using namespace farm;
using game::liftercontroller;

/// The forks' travel, as liftercontroller moves them, and what it is in metres on the mast.
constexpr float forks_low = liftercontroller::lower.target, forks_high = liftercontroller::raise.target;
constexpr float forks_travel = 10 * (forks_high - forks_low);
/// The forks are at one end of their travel within this much of it.
constexpr float forks_settled = 0.002f;

static_assert(stand_height == forks_travel, "a pallet slides on and off a stand with the forks raised");

/// Which way the forks must go for the next step, and the key for it; none while they are where it needs them.
class ForkRule {
 public:
  ForkRule(const Machine& forklift, const DeliveryRig& rig, std::vector<float> heights_for)
      : keys_(forklift.coach.keys),
        forks_(forklift.vehicle.child("Body/Forks anchor/Forks")),
        vehicle_(forklift.vehicle),
        rig_(rig),
        heights_(std::move(heights_for)) {}

  ObjectRef operator()() const {
    enum Key { up, down };
    const int item = rig_.current();
    if (item < 0) return {};
    const bool carrying = rig_.is_carrying();
    const bool high = heights_[size_t(2 * item + (carrying ? 1 : 0))] > 0;
    const float forks = forks_->local_position().y;
    // Not while the forks are still under or over the last drop.
    if (!carrying && item > 0 &&
        flat_distance(vehicle_->position(), rig_.delivered[size_t(item - 1)]->position()) < 3.8f)
      return {};
    if (high && forks < forks_high - forks_settled) return keys_[up];
    if (!high && forks > forks_low + forks_settled) return keys_[down];
    return {};
  }

 private:
  std::vector<ObjectRef> keys_;
  ObjectRef forks_, vehicle_;
  DeliveryRig rig_;
  std::vector<float> heights_;
};

/// A level of pallets in a row of columns across the yard: each is taken from the north row and set down in the
/// south row of its column, on a scaffold stand or in a square on the ground.
struct ForkliftJob {
  int level;
  std::string_view title, text;
  std::vector<float> columns;  ///< Their x, from the first pallet to the last.
  std::vector<bool> to_stand;  ///< By pallet: set down on a stand, else on the ground.
  float pallets_z, drops_z;
  std::string_view last_stop_hint{};
  float rack_x = 0;  ///< Where the rack is stacked first, in line with the pallets, if there is one.
};

constexpr float turning = 3.25f;  ///< The radius of the guide's turns, a little wider than the forklift's.

const ForkliftJob jobs[] = {
    {.level = 4,
     .title = "Bricks and Boards",
     .text = "Take the five pallets across the building site with the forklift, then park it in its bay.",
     .columns = {97, 84, 71, 58, 45},
     .to_stand = {true, false, true, false, true},
     .pallets_z = -135,
     .drops_z = -144,
     .last_stop_hint = "Park the forklift in its bay"},
    {.level = 8,
     .title = "Rack and Stack",
     .text = "Line the forklift up at the rack and stack it in three lifts, then take three pallets to their places.",
     .columns = {58, 71, 84},
     .to_stand = {true, false, true},
     .pallets_z = -135,
     .drops_z = -144,
     .rack_x = 45},
};

/// The forks, fitted to carry: what the loads hang from, the trigger that meets them, and how far ahead they reach.
struct Forks {
  Object& carrier;
  Object& sensor;
  float reach;  ///< From the middle of the forklift to a load on the forks.
  static constexpr Vec3 carried_at{0, 0.06f, 0.62f};
};

Forks fit_forks(const Machine& forklift) {
  Object& vehicle = forklift.vehicle;
  Object& forks = vehicle.child("Body/Forks anchor/Forks");
  // The forks' anchor turns tenths into metres; the load hangs in metres again.
  Object& carrier = forks.add_child("Load");
  carrier.set_local_scale(0.1f);
  Object& sensor = carrier.add_child("ForkSensor", Forks::carried_at + Vec3{0, 0.05f, 0.1f});
  add_trigger<BoxCollider>(sensor, Vec3{0.8f, 0.14f, 0.8f});
  return {carrier, sensor, glm::dot(carrier.to_world(Forks::carried_at) - vehicle.position(), vehicle.forward())};
}

/// Round from the foot of one column, up past the north row, and into the top of the next.
Way& round_to(Way& way, float from_x, float to_x, float top_z) {
  const float side = to_x < from_x ? 1.f : -1.f;
  return way.turn(180 * side, turning).until(top_z).turn(-180 * side, turning);
}

struct Columns {
  DeliveryRig rig;
  Way way;  ///< On to the foot of the last column.
};

/// The pallets of the job, their places and the ways between them, and the key rule that goes with them. `way` leads
/// to the top of the first column, or to the foot of the column before it when `previous_x` is given.
Columns add_columns(Stage& stage, const Machine& forklift, const Forks& forks, const ForkliftJob& job, Way way,
                    std::optional<float> previous_x = {}) {
  const size_t count = job.columns.size();
  // It stops with the forks well in.
  const float reach = forks.reach - 0.3f;
  std::vector<Delivery> items;
  std::vector<float> heights;
  std::vector<std::vector<Vec3>> coin_rows;
  Object& yard = stage.level.add_child("PalletYard");
  for (size_t item = 0; item < count; ++item) {
    const float x = job.columns[item];
    const bool on_stand = job.to_stand[item], timber = item % 2 == 1;
    const Pose from{{x, 0, job.pallets_z}, south}, to{{x, on_stand ? stand_height : 0, job.drops_z}, south};
    add_pallet_spot(yard, from);
    if (on_stand) {
      add_stand(yard, {to.position * Vec3{1, 0, 1}, south});
    } else {
      add_pallet_spot(yard, to);
    }
    heights.push_back(0);
    heights.push_back(on_stand ? stand_height : 0);

    // Down each column from the north row to the south row, then round and up, and round into the next.
    if (const std::optional<float> before = item == 0 ? previous_x : job.columns[item - 1]) {
      round_to(way, *before, x, job.pallets_z + 6.5f);
      // A row of coins on the way back up, between the columns.
      coin_rows.push_back(way.points());
    }
    std::vector<Vec3> to_pallet = way.until(from.position.z + reach).points();
    Way down(way.pose());
    std::vector<Vec3> to_drop = down.until(to.position.z + reach).points();
    coin_rows.push_back(to_drop);
    way = Way(down.pose());

    const std::string what = timber ? "timber" : "bricks";
    items.push_back(
        {.pick_up = from,
         .drop = to,
         .look = timber ? timber_pallet() : brick_pallet(),
         // Low for the forks on the ground, high for them raised: so the forks must be right for each.
         .pick_up_volume = {{0.9f, 0.45f, 0.9f}, {0, 0.25f, 0.1f}},
         .drop_volume = {{1.0f, 0.5f, 1.0f}, {0, 0.3f, 0}},
         .pick_up_sign = {icons::works, palette::orange, "Pick up the pallet of " + what},
         .drop_sign = {icons::tip, palette::green,
                       on_stand ? "Set the " + what + " on the scaffold" : "Set the " + what + " in the square"},
         .pick_up_way = std::move(to_pallet),
         .drop_way = std::move(to_drop)});
  }
  // Before the goals, which coins keep away from.
  for (const std::vector<Vec3>& row : coin_rows)
    add_coins(stage, row, 1, {.gap = controllers::length_of(row) > 12 ? 4 : 2.5f});
  const DeliveryRig rig = add_deliveries(
      stage, forks.sensor, {forks.carrier, Forks::carried_at, vehicle_size(VehicleKind::forklift), reach}, items);
  forklift.coach.next = ForkRule(forklift, rig, heights);
  rig.items.controls.put(game::pickitem::driving_control, forklift.keys);
  return {rig, way};
}

/// The slots of the forklift's GameWin that its jobs fill: the driving controls, which its stops hide; the last stop
/// of level 4, which that stop's rule removes; the rack's bay at level 8, which unhide1 switches off.
enum StopSlot { driving_slot = 0, last_stop_slot = 0, rack_bay_slot = 8 };

/// The GameWin on the forklift, with spares where the job has no use for a slot.
game::GameWin& add_stops(Stage& stage, Object& vehicle) {
  auto& stops = vehicle.add<game::GameWin>();
  stops.controls = spare_slots(10);
  stops.controls.put(driving_slot, stage.hud.controls.driving);
  stops.stops = spare_slots(30);
  stops.anima = spare_slots(1);
  stops.chart = spare_slots(8);
  stops.camers = spare_slots(5);
  stops.map = stage.hud.minimap->object();
  Object& thud = vehicle.add_child("Thud");
  thud.add<AudioSource>(sounds::bump());
  stops.timer = thud;
  stops.man = spare();
  stops.carcamer = spare();
  stops.liftcontrol = spare();
  stops.fadeImg = stage.hud.fade;
  return stops;
}

/// Five deliveries; the fifth hands over from the forks to the last stop.
void build_deliveries(Stage& stage, const ForkliftJob& job) {
  // Just in from the lane, above the first column.
  const Pose start{{job.columns[0], 0, job.pallets_z + 8}, south};
  const Machine forklift = add_forklift(stage, start);
  Object& vehicle = forklift.vehicle;
  const Forks forks = fit_forks(forklift);
  Columns columns = add_columns(stage, forklift, forks, job, Way(start));

  // The last stop, beside the last column, which the hand-over switches on.
  const size_t count = job.columns.size();
  const float side = count > 1 && job.columns[count - 1] < job.columns[count - 2] ? -1.f : 1.f;
  Way& way = columns.way.turn(180 * side, turning).straight(5);
  add_coins(stage, way.points(), 1, {.gap = 3});
  Object& stop = add_bay(stage.level, way.pose(), vehicle_size(VehicleKind::forklift), "MissionCollider",
                         {icons::parking, palette::blue, std::string(job.last_stop_hint)});
  stop.set_name("4complete");
  stop.get<game::Goal>().way = way.points();
  // At the hand-over the tally goes with the forks' work, and the last stop comes.
  columns.rig.items.stops.put(game::pickitem::hidden_at_hand_over,
                              add_delivery_tally(stage, columns.rig, icons::works, palette::orange));
  columns.rig.items.stops.put(game::pickitem::shown_at_hand_over, stop);
  add_delivery_sounds(stage, columns.rig);
  add_stops(stage, vehicle).stops.put(last_stop_slot, stop);
}

/// Lines the forklift up at the rack, once, with a button that the hand-over of GameWin::hide1 puts it there by. That
/// puts the vehicle at fixed numbers, and unhide1 frees it at a fixed height: each under an anchor of its own. So the
/// vehicle goes below the lining-up anchor for the press, and back below the one that frees it on the ground.
void add_lining_up(Stage& stage, Object& vehicle, game::GameWin& stops, const Pose& lifting,
                   std::shared_ptr<bool> lined_up, std::function<bool()> offered) {
  Object& lining_up = add_anchor_for(stage.level, game::GameWin::lifting_poses[0], lifting);
  Object& freed = stage.level.add_child("FreedAnchor", {0, -game::GameWin::freed_height, 0});
  vehicle.set_parent(freed, Space::world);
  // At the right thumb, inside the fork keys and above the horn: the forklift is still driven while it is offered, and
  // stands in the middle of the picture.
  Object& place = ui::add_anchor(stage.hud.playing, {1, 0}).add_child("LineUpPlace", {-1.8f, -1.7f, 0});
  Object& button = Hud::add_action_button(
      place, "LineUp", icons::works, "LINE UP", "Press to line the forklift up at the rack",
      [&vehicle, &stops, lined = ObjectRef(lining_up), freed = ObjectRef(freed), done = std::move(lined_up)] {
        *done = true;
        vehicle.set_parent(lined, Space::world);
        stops.hide1();
        vehicle.set_parent(freed, Space::world);
        game::hold_body(vehicle);
      });
  stage.level.add<ui::EachFrame>(
      [button = ObjectRef(button), offered = std::move(offered)] { button->set_active(offered()); });
}

/// Three lifts at the rack, then three deliveries.
void build_rack_and_deliveries(Stage& stage, const ForkliftJob& job) {
  const Pose rack{{job.rack_x, 0, job.pallets_z - 1}, south};
  // Where a pallet on the forks stands while they lift it: under the front of the low shelf.
  const Pose lift_point = rack.moved({0, 0, -0.9f});
  const Pose start{{job.columns.back() - 6, 0, job.pallets_z + 7}, west};
  const Machine forklift = add_forklift(stage, start);
  Object& vehicle = forklift.vehicle;
  const Forks forks = fit_forks(forklift);
  const Pose lifting{lift_point.point({0, vehicle.position().y, -forks.reach}), south};

  // Along the top of the yard, round into the rack; coins on the way, before any goal is made.
  Way to_rack(start);
  to_rack.straight(std::abs(start.position.x - job.rack_x) - turning).turn(-90, turning).until(lifting.position.z);
  add_coins(stage, to_rack.points(), 1, {.gap = 5});

  Object& place = stage.level.add_child("RackPlace");
  add_rack(place, rack);
  // The loads' looks: A waits in front, B under the low shelf; A goes up to the low shelf, then to the top, and B
  // up to the low shelf after it.
  auto& lifts = vehicle.add<game::load>();
  const auto pallet = [&](std::string name, const MeshPtr& mesh, Vec3 at) {
    Object& look = add_child_at(place, std::move(name), rack.moved(at));
    look.add<MeshRenderer>(mesh);
    return ObjectRef(look);
  };
  lifts.loads = {
      pallet("Waiting", brick_pallet(), {0, 0, -0.9f}), pallet("OnLowShelf", brick_pallet(), {0, low_shelf, 0}),
      pallet("OnTopShelf", brick_pallet(), {0, stand_height, 0}), pallet("Under", timber_pallet(), {0, 0, 0.05f})};
  lifts.loads[1]->set_active(false);
  lifts.loads[2]->set_active(false);
  lifts.up1 = vehicle.child("Body/Forks anchor/Forks");
  // Where the forks meet each lift on their way up: the low shelf, the top shelf, the low shelf again. Each is there
  // while its lift is the next, so that no lift is done twice.
  const auto lift_volume = [&](std::string tag, float height) {
    Object& volume = add_child_at(place, "Lift", lift_point.moved({0, height, 0.2f}));
    volume.set_tag(std::move(tag));
    add_trigger<BoxCollider>(volume, Vec3{1.0f, 0.2f, 0.5f});
    return ObjectRef(volume);
  };
  const std::vector<ObjectRef> volumes{lift_volume("up", low_shelf + 0.2f), lift_volume("down", stand_height + 0.2f),
                                       lift_volume("up1", low_shelf + 0.2f)};
  const auto lifts_done = [&lifts] { return int(lifts.check) + int(lifts.check1) + int(lifts.check2); };
  place.add<ui::EachFrame>([volumes, lifts_done] {
    for (int lift = 0; lift < 3; ++lift) volumes[size_t(lift)]->set_active(lift == lifts_done());
  });

  // The deliveries wait for the rack, and then go on from it. They come first, so that their coins are laid before
  // the rack's goals.
  Way way(lifting);
  Columns columns = add_columns(stage, forklift, forks, job, way, job.rack_x);
  columns.rig.guides.set_active(false);
  add_delivery_tally(stage, columns.rig, icons::works, palette::orange);
  add_delivery_sounds(stage, columns.rig);
  for (const ObjectRef& pick_up : columns.rig.pick_ups) pick_up->set_active(false);
  stage.level.add<ui::EachFrame>([rig = columns.rig, lifts_done, started = false]() mutable {
    if (started || lifts_done() < 3) return;
    started = true;
    rig.guides.set_active(true);
    for (const ObjectRef& pick_up : rig.pick_ups) pick_up->set_active(true);
  });

  auto& stops = add_stops(stage, vehicle);
  // The lifting is seen from beside the rack, where the forks and the shelves are in view, until the rack is stacked.
  Object& lifting_view = place.add_child("LiftingView", rack.point({5.2f, 3.2f, -4.4f}));
  lifting_view.add<Camera>().depth = cut_scene_depth;
  lifting_view.add<game::lookat>().target = place.add_child("LiftingFocus", lift_point.point({0, 0.7f, 0.4f}));
  lifting_view.set_active(false);
  stops.liftcontrol = lifting_view;
  place.add<ui::EachFrame>([view = ObjectRef(lifting_view), lifts_done] {
    if (lifts_done() == 3 && view->active()) view->set_active(false);
  });
  Object& bay = add_bay(stage.level, lifting, vehicle_size(VehicleKind::forklift), "",
                        {icons::works, palette::orange, "Drive up to the rack"});
  bay.get<game::Goal>().way = to_rack.points();
  bay.set_active(true);
  stops.stops.put(rack_bay_slot, bay);
  // Back to it for the later lifts, if it has been driven off.
  const auto at_rack = [vehicle = ObjectRef(vehicle), lifting] {
    return flat_distance(vehicle->position(), lifting.position) < 0.6f &&
           std::abs(turn_between(vehicle->heading(), lifting.heading)) < 6;
  };
  Object& back = add_bay(stage.level, lifting, vehicle_size(VehicleKind::forklift), "",
                         {icons::works, palette::orange, "Back to the rack for the next lift"});
  stage.level.add<ui::EachFrame>([back = ObjectRef(back), bay = ObjectRef(bay), at_rack, lifts_done] {
    back->set_active(!bay->active() && lifts_done() > 0 && lifts_done() < 3 && !at_rack());
  });
  const auto lined_up = std::make_shared<bool>(false);
  add_lining_up(stage, vehicle, stops, lifting, lined_up,
                [bay = ObjectRef(bay), vehicle = ObjectRef(vehicle), lifting, lined_up] {
                  return bay->active() && !*lined_up && flat_distance(vehicle->position(), lifting.position) < 2.5f;
                });

  // While there are lifts to do, the keys lift at the rack once lined up; then the deliveries' rule takes over.
  forklift.coach.next = [deliveries = std::move(forklift.coach.next), bay = ObjectRef(bay), at_rack, lifts_done,
                         lined_up, keys = forklift.coach.keys, forks = ObjectRef(lifts.up1),
                         done_when_down = 0]() mutable {
    enum Key { up, down };
    const bool is_down = forks->local_position().y <= forks_low + forks_settled;
    if (is_down) done_when_down = lifts_done();
    if (lifts_done() == 3) return deliveries();
    if ((bay->active() && !*lined_up) || !at_rack()) return ObjectRef();
    // Up until the lift is done; then the forks come down by themselves, or are brought down if they were stopped.
    return lifts_done() > done_when_down ? keys[down] : keys[up];
  };
}

}  // namespace

namespace {

void build_forklift_job(Stage& stage, int level) {
  const ForkliftJob& job = *game::row_for_level(jobs, level);
  job.rack_x != 0 ? build_rack_and_deliveries(stage, job) : build_deliveries(stage, job);
  stage.set_weather(Weather::clear_day);
  add_opening(stage, job.title, job.text);
}

}  // namespace

std::vector<SiteLevel> forklift_levels() {
  std::vector<SiteLevel> levels;
  for (const ForkliftJob& job : jobs)
    levels.push_back({{job.level, job.title, farm::building_site}, build_forklift_job});
  return levels;
}

}  // namespace content::site
