#include "content/art/mesh_kit.h"
#include "content/art/palette.h"
#include "content/campaigns/machines.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/site/site_deliveries.h"
#include "content/campaigns/site/site_levels.h"
#include "content/campaigns/stage.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/worlds/farm/farm_plan.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/level_steps.h"
#include "game/missions/deliveries.h"
#include "game/missions/truck_stops.h"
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

/// Scaffold stands are as high as the raised forks, so that a pallet slides on and off them.
constexpr float stand_height = forks_travel;
constexpr Vec3 pallet_size{1.1f, 0.9f, 1.1f};

void pallet_base(MeshKit& kit) {
  for (const float x : {-0.45f, 0.f, 0.45f}) kit.box({x, 0.05f, 0}, {0.12f, 0.1f, 1.1f}, palette::wood.shaded(0.8f));
  for (int slat = 0; slat < 5; ++slat)
    kit.box({0, 0.12f, -0.48f + 0.24f * float(slat)}, {1.1f, 0.035f, 0.14f}, palette::wood);
}

/// A pallet of bricks, strapped, standing on its origin and taken from -Z.
MeshPtr brick_pallet() {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    pallet_base(kit);
    for (int layer = 0; layer < 5; ++layer) {
      const Color shade = palette::brick.shaded(layer % 2 == 0 ? 1.f : 0.93f);
      kit.box({0, 0.2f + 0.13f * float(layer), 0}, {1.02f, 0.12f, 1.02f}, shade, 0.01f);
    }
    for (const float x : {-0.3f, 0.3f}) kit.box({x, 0.47f, 0}, {0.05f, 0.68f, 1.05f}, palette::blue);
    return kit.finish();
  }();
  return mesh;
}

/// A pallet of sawn timber, strapped.
MeshPtr timber_pallet() {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    pallet_base(kit);
    for (int layer = 0; layer < 4; ++layer) {
      for (int board = 0; board < 5; ++board) {
        const Color shade = blend(palette::wood, palette::sand, 0.35f + 0.08f * float((board + layer) % 3));
        kit.box({-0.42f + 0.21f * float(board), 0.2f + 0.14f * float(layer), 0}, {0.19f, 0.12f, 1.08f}, shade, 0.01f);
      }
    }
    for (const float z : {-0.3f, 0.3f}) kit.box({0, 0.4f, z}, {1.1f, 0.58f, 0.05f}, palette::red);
    return kit.finish();
  }();
  return mesh;
}

/// A scaffold stand, its deck as high as the raised forks, open at the front (-Z) for the forks.
Object& add_stand(Object& parent, const Pose& pose) {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    constexpr float half = 0.75f, top = stand_height;
    for (const float x : {-half, half}) {
      for (const float z : {-half, half}) kit.rod({x, 0, z}, {x, top + 1.0f, z}, 0.05f, palette::steel, 6);
    }
    for (const float x : {-half, half})
      kit.rod({x, top + 0.95f, -half}, {x, top + 0.95f, half}, 0.04f, palette::yellow);
    kit.rod({-half, top + 0.95f, half}, {half, top + 0.95f, half}, 0.04f, palette::yellow);
    kit.box({0, top - 0.04f, 0}, {1.6f, 0.08f, 1.6f}, palette::wood, 0.01f);
    // The front edge in hazard stripes.
    for (int stripe = 0; stripe < 6; ++stripe) {
      kit.box({-0.67f + 0.268f * float(stripe), top - 0.16f, -0.79f}, {0.26f, 0.16f, 0.02f},
              stripe % 2 == 0 ? palette::yellow : palette::charcoal);
    }
    for (const float x : {-half, half}) kit.box({x, 0.03f, 0}, {0.25f, 0.06f, 1.7f}, palette::charcoal);
    return kit.finish();
  }();
  Object& stand = add_child_at(parent, "Stand", pose);
  stand.add<MeshRenderer>(mesh);
  // Solid at the back only: the mast comes in over the front of the deck, as the forks reach in.
  stand.add<BoxCollider>(Vec3{1.6f, stand_height + 1, 0.5f}, Vec3{0, (stand_height + 1) / 2, 0.55f});
  return stand;
}

/// A painted square on the ground where a pallet is set down.
Object& add_pallet_spot(Object& parent, const Pose& pose) {
  static const MeshPtr mesh = [] {
    MeshKit kit;
    constexpr float half = 0.8f, line = 0.1f;
    for (const float side : {-1.f, 1.f}) {
      kit.tile({side * half, 0.035f, 0}, {line, 2 * half}, palette::white);
      kit.tile({0, 0.035f, side * half}, {2 * half, line}, palette::white);
    }
    return kit.finish();
  }();
  Object& spot = add_child_at(parent, "PalletSpot", pose);
  spot.add<MeshRenderer>(mesh);
  return spot;
}

/// A way for the guide off the roads, driven as a turtle would: straight on, or round to the right (degrees above 0)
/// or to the left.
class Way {
 public:
  explicit Way(const Pose& from) : pose_(from) { points_.push_back(from.position); }

  Way& straight(float metres) {
    const int steps = std::max(1, int(std::ceil(metres)));
    for (int step = 0; step < steps; ++step) add(metres / float(steps), 0);
    return *this;
  }
  Way& turn(float degrees, float radius) {
    const float length = std::abs(degrees) * pi / 180 * radius;
    const int steps = std::max(2, int(std::ceil(length)));
    for (int step = 0; step < steps; ++step) add(length / float(steps), degrees / float(steps));
    return *this;
  }
  /// Straight on until level with `z`, along a way that runs north or south.
  Way& until(float z) { return straight(std::abs(z - pose_.position.z)); }

  const Pose& pose() const { return pose_; }
  std::vector<Vec3> points() const { return points_; }

 private:
  void add(float metres, float degrees) {
    pose_.heading += degrees / 2;
    pose_.position += pose_.forward() * metres;
    pose_.heading += degrees / 2;
    points_.push_back(pose_.position);
  }

  Pose pose_;
  std::vector<Vec3> points_;
};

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
  std::string_view last_stop_hint;
};

constexpr float turning = 3.5f;  ///< The radius of the guide's turns, a little wider than the forklift's.

const ForkliftJob jobs[] = {
    {.level = 4,
     .title = "Bricks and Boards",
     .text = "Take the five pallets across the building site with the forklift, then park it in its bay.",
     .columns = {100, 86, 72, 58, 44},
     .to_stand = {true, false, true, false, true},
     .pallets_z = -135,
     .drops_z = -144,
     .last_stop_hint = "Park the forklift in its bay"},
};

}  // namespace

namespace {

void build_deliveries(Stage& stage, int level) {
  const ForkliftJob& job = *game::row_for_level(jobs, level);
  const size_t count = job.columns.size();
  // Just in from the lane, above the first column.
  const Pose start{{job.columns[0], 0, job.pallets_z + 8}, south};
  const Machine forklift = add_forklift(stage, start);
  Object& vehicle = forklift.vehicle;
  Object& forks = vehicle.child("Body/Forks anchor/Forks");
  // The forks' anchor turns tenths into metres; the load hangs in metres again.
  Object& carrier = forks.add_child("Load");
  carrier.set_local_scale(0.1f);
  constexpr Vec3 carried_at{0, 0.06f, 0.62f};
  Object& sensor = carrier.add_child("ForkSensor", carried_at + Vec3{0, 0.05f, 0.1f});
  add_trigger<BoxCollider>(sensor, Vec3{0.8f, 0.14f, 0.8f});
  // From the middle of the forklift to the load, and a little less, so that it stops with the forks well in.
  const float reach = glm::dot(carrier.to_world(carried_at) - vehicle.position(), vehicle.forward()) - 0.3f;

  // Each column: down from the north row to the south row, then round and back up, and round again into the next.
  std::vector<Delivery> items;
  std::vector<float> heights;
  Object& yard = stage.level.add_child("PalletYard");
  Way way(start);
  std::vector<std::vector<Vec3>> coin_rows;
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

    std::vector<Vec3> to_pallet = way.until(from.position.z + reach).points();
    Way down(way.pose());
    std::vector<Vec3> to_drop = down.until(to.position.z + reach).points();
    way = Way(down.pose());
    if (item + 1 < count) {
      const float side = job.columns[item + 1] < x ? 1.f : -1.f;
      way.turn(180 * side, turning).until(job.pallets_z + 6.5f).turn(-180 * side, turning);
      // A row of coins on the way back up, between the columns.
      coin_rows.push_back(way.points());
    }

    const std::string what = timber ? "timber" : "bricks";
    items.push_back({.pick_up = from,
                     .drop = to,
                     .look = timber ? timber_pallet() : brick_pallet(),
                     // Low for the forks on the ground, high for them raised: so the forks must be right for each.
                     .pick_up_volume = {{0.9f, 0.45f, 0.9f}, {0, 0.25f, 0.1f}},
                     .drop_volume = {{1.0f, 0.5f, 1.0f}, {0, 0.3f, 0}},
                     .pick_up_sign = {icons::works, palette::orange, "Drive the forks into the pallet of " + what},
                     .drop_sign = {icons::tip, palette::green,
                                   on_stand ? "Set the " + what + " down on the scaffold stand"
                                            : "Set the " + what + " down in the square"},
                     .pick_up_way = std::move(to_pallet),
                     .drop_way = std::move(to_drop)});
  }
  // Before the goals, which coins keep away from.
  for (const std::vector<Vec3>& row : coin_rows) add_coins(stage, row, 1, {.gap = 4});
  const DeliveryRig rig =
      add_deliveries(stage, sensor, {carrier, carried_at, vehicle_size(VehicleKind::forklift), reach}, items);
  forklift.coach.next = ForkRule(forklift, rig, heights);

  // The last stop, beside the last column, which the hand-over switches on.
  const float side = count > 1 && job.columns[count - 1] < job.columns[count - 2] ? -1.f : 1.f;
  way.turn(180 * side, turning).straight(5);
  add_coins(stage, way.points(), 1, {.gap = 3});
  const Pose bay = way.pose();
  Object& stop = add_bay(stage.level, bay, vehicle_size(VehicleKind::forklift), "MissionCollider",
                         {icons::parking, palette::blue, std::string(job.last_stop_hint)});
  stop.set_name("4complete");
  stop.get<game::Goal>().way = way.points();

  game::pickitem& carried = rig.items;
  carried.controls.put(game::pickitem::driving_control, forklift.keys);
  carried.stops.put(6, stop);

  auto& stops = vehicle.add<game::GameWin>();
  stops.controls = spare_slots(10);
  stops.controls.put(0, stage.hud.controls.driving);
  stops.stops = spare_slots(30);
  stops.stops.put(0, stop);
  stops.anima = spare_slots(1);
  stops.chart = spare_slots(8);
  stops.camers = spare_slots(5);
  stops.map = stage.hud.minimap->object();
  stops.timer = spare();
  stops.man = spare();
  stops.carcamer = spare();
  stops.liftcontrol = spare();
  stops.fadeImg = stage.hud.fade;

  stage.set_weather(Weather::clear_day);
  add_opening(stage, job.title, job.text);
}

}  // namespace

std::vector<SiteLevel> forklift_levels() {
  std::vector<SiteLevel> levels;
  for (const ForkliftJob& job : jobs) levels.push_back({{job.level, job.title, farm::building_site}, build_deliveries});
  return levels;
}

}  // namespace content::site
