#include <array>

#include "content/art/mesh_kit.h"
#include "content/art/vehicles/fittings.h"
#include "content/art/vehicles/work_machines.h"
#include "content/campaigns/machines.h"
#include "content/campaigns/markers.h"
#include "content/campaigns/site/site_deliveries.h"
#include "content/campaigns/site/site_levels.h"
#include "content/campaigns/stage.h"
#include "content/campaigns/story.h"
#include "content/campaigns/supplies.h"
#include "content/hud/icons.h"
#include "content/sounds/sounds.h"
#include "content/worlds/farm/farm_plan.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/level_steps.h"
#include "game/vehicles/work_machines.h"

namespace content::site {
namespace {

using namespace farm;
using game::liftercontro;

constexpr float on_target = 3;  ///< Degrees either way that a joint may stand off its mark.

/// The loader's sensor hangs in its bucket; a load waits where that sensor comes down with the arms lowered, and is
/// tipped where it goes with them raised.
struct LoaderReach {
  Vec3 pivot;
  Vec3 low, high;  ///< From the pivot, with the works turned straight ahead.
  float heading;   ///< Of the machine.

  Vec3 low_at(float turn) const { return at(turn, low); }
  Vec3 high_at(float turn) const { return at(turn, high); }

 private:
  Vec3 at(float turn, Vec3 offset) const {
    const Vec3 flat{offset.x, 0, offset.z};
    return pivot + direction_of(heading + turn + heading_of(flat)) * glm::length(flat) + y_axis * offset.y;
  }
};

LoaderReach reach_of(Object& machine, Object& works, Object& arms, Object& bucket, const Object& sensor) {
  const Vec3 start_arms = arms.unwrapped_euler(), start_bucket = bucket.unwrapped_euler();
  const Vec3 pivot = works.position();
  const auto sensor_with = [&](float lift, float tilt) {
    arms.set_local_euler({0, lift, 0});
    bucket.set_local_euler({tilt, 0, 0});
    return sensor.position() - pivot;
  };
  const Vec3 low = sensor_with(liftercontro::arms_in.target, liftercontro::tilt_up.target);
  const Vec3 high = sensor_with(liftercontro::arms_out.target, liftercontro::tilt_down.target);
  arms.set_local_euler(start_arms);
  bucket.set_local_euler(start_bucket);
  const float heading = machine.heading();
  const auto turned_back = [heading](Vec3 offset) {
    const Vec3 flat{offset.x, 0, offset.z};
    return direction_of(heading_of(flat) - heading) * glm::length(flat) + y_axis * offset.y;
  };
  return {pivot, turned_back(low), turned_back(high), heading};
}

/// How far the bucket must be curled back before it holds a load, and tipped before it lets one go.
constexpr float scooped = liftercontro::tilt_up.target + 2, tipped = liftercontro::tilt_down.target - 10;

/// On the sensor in the loader's bucket: it takes a load only with the bucket curled back, and lets one go only with
/// the bucket tipped, so that a heap is scooped up and the skip is tipped into.
class BucketMouth final : public Behaviour {
 public:
  explicit BucketMouth(Object& bucket) : bucket_(bucket) {}

  void on_update() override {
    const float tilt = bucket_->unwrapped_euler().x;
    const bool open = object().get<game::pickitem>().check ? tilt >= tipped : tilt <= scooped;
    Collider& mouth = object().get<SphereCollider>();
    if (mouth.enabled() != open) mouth.set_enabled(open);
  }

 private:
  ObjectRef bucket_;
};

/// The key that a player presses next: arms up, round to the heap, arms down, scoop; arms up, round to the skip, tip.
class LoaderRule {
 public:
  LoaderRule(const Machine& loader, const DeliveryRig& rig, Object& bucket, Vec3 pivot, Vec3 skip)
      : keys_(loader.coach.keys),
        rig_(rig),
        arms_(loader.vehicle.child("Body/Works anchor/Works/Upright/Arms anchor/Arms")),
        bucket_(bucket),
        pivot_(pivot),
        skip_(skip) {}

  ObjectRef operator()() const {
    enum Key { arms_up, arms_down, turn_left, turn_right, scoop, tip };
    const int item = rig_.current();
    if (item < 0) return {};
    const bool is_carrying = rig_.is_carrying();
    const Vec3 target = is_carrying ? skip_ : rig_.pick_ups[size_t(item)]->position();
    const float lift = arms_->unwrapped_euler().y;
    const bool is_raised = lift >= liftercontro::arms_out.target - 1;
    const float turn = turn_between(heading_of(bucket_->position() - pivot_), heading_of(target - pivot_));
    if (std::abs(turn) > on_target) return keys_[is_raised ? (turn > 0 ? turn_right : turn_left) : arms_up];
    if (is_carrying) return keys_[is_raised ? tip : arms_up];
    if (lift > liftercontro::arms_in.target + 1) return keys_[arms_down];
    return keys_[scoop];
  }

 private:
  std::vector<ObjectRef> keys_;
  DeliveryRig rig_;
  ObjectRef arms_, bucket_;
  Vec3 pivot_;
  Vec3 skip_;  ///< Where the bucket is tipped, above the skip.
};

MeshPtr heap_look(Color top, Color side, int seed) {
  MeshKit kit;
  kit.ball({0, 0.12f, 0}, {0.6f, 0.42f, 0.45f}, side, 7, MeshKit::Surface::faceted);
  kit.ball({0.12f * float(seed % 3 - 1), 0.3f, 0.05f}, {0.36f, 0.3f, 0.3f}, top, 6, MeshKit::Surface::faceted);
  return kit.finish();
}

/// A lump in the skip, one of six that fill it from its far end.
MeshPtr tipped_look(Color top, Color side, int place, float floor) {
  MeshKit kit;
  const float x = (float(place % 3) - 1) * 0.55f, z = (place < 3 ? 0.35f : -0.35f);
  const float y = floor + (place < 3 ? 0.05f : 0.18f);
  kit.ball({x, y, z}, {0.45f, 0.3f, 0.42f}, side, 6, MeshKit::Surface::faceted);
  kit.ball({x + 0.1f, y + 0.15f, z}, {0.25f, 0.2f, 0.25f}, top, 5, MeshKit::Surface::faceted);
  return kit.finish();
}

/// An open skip, its long side to the loader, with sloping ends; its mouth is at `rim` height.
Object& add_skip(Object& parent, const Pose& pose, float rim) {
  constexpr float length = 2.7f, width = 1.9f, base = 1.6f, wall = 0.1f;
  constexpr Paint paint = glossy(rgb(0x2f83ea)), band = glossy(palette::yellow);
  MeshKit kit;
  // The long sides: trapezoids across the skip's x, their ends sloping out to the rim.
  const std::vector<Vec2> side{{-base / 2, 0.15f}, {-length / 2, rim}, {length / 2, rim}, {base / 2, 0.15f}};
  for (const float z : {-1.f, 1.f}) {
    const auto frame = kit.at({0, 0, z * (width / 2 - wall / 2)}, {0, 90, 0});
    kit.extrude(side, wall, paint, 0.02f);
  }
  // The sloping ends.
  const float slope = glm::degrees(std::atan2((length - base) / 2, rim - 0.15f));
  kit.mirrored([&] {
    const auto frame = kit.at({length / 2 - (length - base) / 4, (rim + 0.15f) / 2, 0}, {0, 0, -slope});
    kit.box(Vec3{0}, {wall, (rim - 0.15f) / std::cos(glm::radians(slope)), width}, paint, 0.02f);
  });
  kit.box({0, 0.1f, 0}, {base, 0.12f, width}, paint, 0.02f);
  for (const float z : {-1.f, 1.f})
    kit.box({0, rim - 0.1f, z * (width / 2 + 0.02f)}, {length - 0.1f, 0.14f, 0.06f}, band);
  kit.mirrored([&] { kit.box({0.55f, 0.03f, 0}, {0.2f, 0.1f, width - 0.2f}, palette::charcoal); });
  Object& skip = add_child_at(parent, "Skip", pose);
  skip.add<MeshRenderer>(kit.finish());
  skip.add<BoxCollider>(Vec3{length - 0.3f, rim * 0.8f, width}, y_axis * rim * 0.4f);
  return skip;
}

struct Heap {
  float turn;  ///< Of the works, from straight ahead.
  Color top, side;
};

/// Six heaps round the loader's front and left, a bucket's width apart, in the order of the rows: sand, four of soil,
/// gravel.
constexpr std::array<Heap, 6> heaps{{{-25, palette::sand, rgb(0xd7bf86)},
                                     {-50, rgb(0x8a6546), palette::soil},
                                     {0, rgb(0x8a6546), palette::soil},
                                     {-75, rgb(0x8a6546), palette::soil},
                                     {25, rgb(0x8a6546), palette::soil},
                                     {-100, rgb(0xa9a9b0), palette::rock}}};
constexpr float skip_turn = 90;
constexpr float skip_rim = 1.55f;

void build_loader_job(Stage& stage) {
  const Place spot = farm::building_site;
  const Pose start = lane({200, -80}, south);
  const Machine loader = add_loader(stage, start);
  Object& bucket = loader.vehicle.child("Body/Works anchor/Works/Upright/Arms anchor/Arms/Shape/Bucket");
  Object& sensor = bucket.add_child("Mouth", {0, 0.15f, 0.05f});
  add_trigger<SphereCollider>(sensor, 0.3f);

  const WorkSpot bay{spot};
  std::vector<Delivery> items;
  Vec3 pivot{0}, aim{0};
  bay.lay_out_round(loader.vehicle, [&] {
    Object& works = loader.vehicle.child("Body/Works anchor/Works");
    const LoaderReach reach = reach_of(loader.vehicle, works, works.child("Upright/Arms anchor/Arms"), bucket, sensor);
    pivot = reach.pivot;
    aim = reach.high_at(skip_turn);
    const Pose skip{aim * Vec3{1, 0, 1}, spot.heading + skip_turn};
    add_skip(stage.level, skip.moved({0, 0, 0.15f}), skip_rim);
    for (size_t row = 0; row < heaps.size(); ++row) {
      const Heap& heap = heaps[row];
      const Vec3 low = reach.low_at(heap.turn);
      const Signpost to_heap{icons::dig, palette::orange, "Scoop up the heap"};
      const Signpost to_skip{icons::tip, palette::green, "Tip the load into the skip"};
      items.push_back({.pick_up = {low * Vec3{1, 0, 1}, spot.heading + heap.turn},
                       .drop = skip,
                       .look = heap_look(heap.top, heap.side, int(row)),
                       .delivered_look = tipped_look(heap.top, heap.side, int(row), 0.2f),
                       .pick_up_volume = {.size = {1.2f, 0.8f, 1.2f}, .centre = {0, low.y, 0}},
                       .drop_volume = {.size = {1.4f, 1.0f, 1.4f}, .centre = {0, aim.y, 0}},
                       .pick_up_sign = to_heap,
                       .drop_sign = to_skip});
    }
  });
  const DeliveryRig rig = add_deliveries(stage, sensor, {.carrier = bucket, .carried_at = {0, 0.05f, 0.05f}}, items);
  rig.items.controls.put(game::pickitem::driving_control, stage.hud.controls.driving);
  // The heaps' goals wait for the loader to reach its bay.
  rig.guides.set_active(false);
  sensor.add<BucketMouth>(bucket);
  add_delivery_tally(stage, rig, icons::dig, palette::orange);
  add_delivery_sounds(stage, rig);

  loader.coach.next = [rule = LoaderRule(loader, rig, bucket, pivot, aim), bay, machine = ObjectRef(loader.vehicle)] {
    return bay.holds(*machine) ? rule() : ObjectRef();
  };
  add_work_bay(stage, loader, VehicleKind::loader, spot, {rig.guides});
  add_route_supplies(stage, loader.vehicle, stage.route_through({start, spot}));
}

/// Where the crane stands for each step. Its hook swings round a circle there, and meets what it lifts or sets down
/// where the circle passes over it.
struct CraneStop {
  Place place;
  std::string hint;
};

/// An item of the crane's job: the stop where it waits and the stop where it goes, and how far right of straight
/// ahead the hook is over each.
struct Lift {
  int from, to;
  float bearing_from, bearing_to;
};

/// The crane stops at the roadside by the crane yard and by the depot, and lifts over their fences.
constexpr Place crane_yard_gate = gate("Crane Yard", {-11, -120}, east);
constexpr Place depot_gate = gate("Machine Depot", {150, -120}, east);

/// The jib swings in one direction only; before the crane drives on, it is swung back to lie along the crane.
constexpr float stowed_before = 12, stowed_after = 30;  ///< Degrees short of straight ahead, and beyond it.

bool is_stowed(const Object& jib) {
  const float round = std::fmod(std::fmod(jib.unwrapped_euler().x, 360.f) + 360.f, 360.f);
  return round <= stowed_after || round >= 360 - stowed_before;
}

/// Leads the crane from stop to stop. At the stop of the next lift it is held there, squared, and its key takes over
/// from the driving; once the hook has met everything there and the jib lies along the crane again, it drives on.
class CraneStops final : public Behaviour {
 public:
  CraneStops(const Machine& crane, Object& jib, const DeliveryRig& rig, std::vector<Lift> lifts,
             std::vector<ObjectRef> bays, ObjectRef driving)
      : crane_(crane.vehicle),
        keys_(crane.keys),
        jib_(jib),
        rig_(rig),
        lifts_(std::move(lifts)),
        bays_(std::move(bays)),
        driving_(std::move(driving)) {}

  void on_late_update() override {
    const int want = wanted_stop();
    if (holding_ >= 0) {
      // The goal of what is left to meet here; none while the jib is stowed.
      rig_.guides.set_active(want == holding_);
      if (want >= 0 && want != holding_ && is_stowed(*jib_)) drive_on();
    } else {
      for (size_t stop = 0; stop < bays_.size(); ++stop) bays_[stop]->set_active(int(stop) == want);
      if (want >= 0 && has_arrived(*bays_[size_t(want)])) hold(want);
    }
    if (holding_ < 0) keys_->set_local_scale(0);
  }

  /// The key pulses while there is something to meet at this stop, or the jib is still to be stowed.
  bool should_swing() const {
    if (holding_ < 0 || rig_.current() < 0) return false;
    return wanted_stop() == holding_ || !is_stowed(*jib_);
  }

 private:
  int wanted_stop() const {
    const int item = rig_.current();
    if (item < 0) return -1;
    const Lift& lift = lifts_[size_t(item)];
    return rig_.is_carrying() ? lift.to : lift.from;
  }

  bool has_arrived(const Object& bay) const {
    const float arrived = std::max(2.2f, vehicle_size(VehicleKind::crane).z * 0.4f);
    return flat_distance(crane_->position(), bay.position()) <= arrived;
  }

  void hold(int stop) {
    Object& bay = *bays_[size_t(stop)];
    auto& body = crane_->get<Rigidbody>();
    body.set_velocity(Vec3{0});
    body.set_angular_velocity(Vec3{0});
    crane_->set_position(bay.position() + y_axis * (crane_->position().y - bay.position().y));
    crane_->set_local_euler({0, bay.heading(), 0});
    game::freeze_vehicle(*crane_);
    bay.set_active(false);
    driving_->set_local_scale(0);
    holding_ = stop;
  }

  void drive_on() {
    game::free_vehicle(*crane_);
    driving_->set_local_scale(1);
    rig_.guides.set_active(false);
    holding_ = -1;
  }

  ObjectRef crane_, keys_, jib_;
  DeliveryRig rig_;
  std::vector<Lift> lifts_;
  std::vector<ObjectRef> bays_;
  ObjectRef driving_;
  int holding_ = -1;
};

/// Steel beams with their slings gathered to a ring at `ring` height, as they wait and as they hang.
MeshPtr beams_look(float ring) {
  MeshKit kit;
  constexpr Paint steel = glossy(rgb(0xd2572e));
  for (int beam = 0; beam < 3; ++beam) {
    const float x = (float(beam) - 1) * 0.32f, y = beam == 1 ? 0.28f : 0;
    kit.box({x, y + 0.02f, 0}, {0.26f, 0.04f, 3.6f}, steel);
    kit.box({x, y + 0.24f, 0}, {0.26f, 0.04f, 3.6f}, steel);
    kit.box({x, y + 0.13f, 0}, {0.04f, 0.2f, 3.6f}, steel);
  }
  if (ring > 0) {
    for (const float z : {-1.2f, 1.2f}) kit.rod({0, 0.55f, z}, {0, ring, 0}, 0.025f, palette::charcoal, 4);
    kit.lathe({0, ring - 0.05f, 0}, {{0.08f, 0}, {0.08f, 0.1f}, {0, 0.1f}}, fittings::chrome, 8);
  }
  return kit.finish();
}

/// A site cabin with its slings gathered to a ring at `ring` height.
MeshPtr cabin_look(float ring) {
  MeshKit kit;
  constexpr Vec3 size{2.3f, 2.3f, 4.2f};
  kit.box({0, size.y / 2 + 0.1f, 0}, size, glossy(rgb(0xf3e7cd)), 0.05f);
  kit.box({0, size.y + 0.15f, 0}, {size.x + 0.1f, 0.12f, size.z + 0.1f}, glossy(palette::blue), 0.03f);
  kit.box({0, 0.1f, 0}, {size.x - 0.2f, 0.2f, size.z - 0.3f}, palette::charcoal);
  kit.mirrored([&] {
    kit.box({size.x / 2 + 0.01f, 1.45f, -0.9f}, {0.04f, 0.7f, 1.2f}, palette::glass);
    kit.box({size.x / 2 + 0.01f, 1.45f, 1.2f}, {0.04f, 0.7f, 0.9f}, palette::glass);
  });
  kit.box({0, 1.1f, size.z / 2 + 0.01f}, {0.9f, 1.9f, 0.04f}, glossy(palette::blue));
  if (ring > 0) {
    kit.mirrored([&] {
      for (const float z : {-1.8f, 1.8f}) kit.rod({1.0f, size.y + 0.2f, z}, {0, ring, 0}, 0.025f, palette::charcoal, 4);
    });
    kit.lathe({0, ring - 0.05f, 0}, {{0.08f, 0}, {0.08f, 0.1f}, {0, 0.1f}}, fittings::chrome, 8);
  }
  return kit.finish();
}

/// The steel frame of the new house, whose top the beams are set on.
void add_frame(Object& parent, const Pose& pose, float height) {
  MeshKit kit;
  constexpr Paint steel = glossy(rgb(0x8d97a6));
  kit.mirrored([&] {
    for (const float z : {-1.7f, 1.7f}) kit.box({1.3f, height / 2, z}, {0.22f, height, 0.22f}, steel);
    kit.box({1.3f, height - 0.12f, 0}, {0.24f, 0.24f, 3.6f}, steel);
    kit.box({1.3f, height * 0.5f, 0}, {0.14f, 0.14f, 3.4f}, steel);
  });
  for (const float z : {-1.7f, 1.7f}) kit.box({0, height - 0.12f, z}, {2.8f, 0.24f, 0.24f}, steel);
  kit.box({0, 0.08f, 0}, {3.6f, 0.16f, 4.4f}, palette::pavement);
  Object& frame = add_child_at(parent, "Frame", pose);
  frame.add<MeshRenderer>(kit.finish());
}

/// A pad of sleepers at the depot, where the cabin is set down.
void add_cabin_pad(Object& parent, const Pose& pose) {
  MeshKit kit;
  for (int sleeper = -2; sleeper <= 2; ++sleeper)
    kit.box({0, 0.06f, float(sleeper) * 1.0f}, {2.6f, 0.12f, 0.3f}, palette::wood);
  Object& pad = add_child_at(parent, "CabinPad", pose);
  pad.add<MeshRenderer>(kit.finish());
}

constexpr float frame_height = 3.0f;
constexpr float beams_ring = 1.3f, cabin_ring = 3.6f;

void build_crane_job(Stage& stage) {
  const Pose start = lane({-100, 20}, south);
  const std::vector<CraneStop> stops{{crane_yard_gate, "Drive the crane to the Crane Yard"},
                                     {farm::building_site, "Drive the crane to the Building Site"},
                                     {depot_gate, "Drive the crane to the Machine Depot"}};
  const std::vector<Lift> lifts{{0, 1, 105, 95}, {1, 2, 215, 95}};
  const Machine crane = add_crane(stage, start);
  Object& jib = crane.vehicle.child("Body/Jib anchor/Jib");
  Object& hook = jib.child("Upright/Hook");
  add_trigger<SphereCollider>(hook, 0.45f);

  // Where the hook is with the crane at a stop and its jib swung round so far.
  const auto hook_swung = [&](int stop, float swing) {
    Vec3 point{0};
    WorkSpot{stops[size_t(stop)].place}.lay_out_round(crane.vehicle, [&] {
      const Vec3 euler = jib.unwrapped_euler();
      jib.set_local_euler({swing, 0, 0});
      point = hook.position();
      jib.set_local_euler(euler);
    });
    return point;
  };
  // The jib swings one way only, whichever way that is in the model.
  const Pose first = stops[0].place;
  const bool swings_right = turn_between(first.heading, heading_of(hook_swung(0, 30) - first.position)) > 0;
  const auto hook_at = [&](int stop, float bearing) { return hook_swung(stop, swings_right ? bearing : -bearing); };
  const float hook_height = hook_at(0, 0).y;
  const auto ground = [](Vec3 point) { return point * Vec3{1, 0, 1}; };
  const Vec3 beams_at = hook_at(0, lifts[0].bearing_from), frame_at = hook_at(1, lifts[0].bearing_to);
  const Vec3 cabin_at = hook_at(1, lifts[1].bearing_from), pad_at = hook_at(2, lifts[1].bearing_to);
  const Volume at_hook{.size = {2.4f, 2.4f, 2.4f}, .centre = {0, hook_height, 0}};
  const std::vector<Delivery> items{
      {.pick_up = {ground(beams_at), east},
       .drop = {ground(frame_at) + y_axis * frame_height, south},
       .look = beams_look(beams_ring),
       .delivered_look = beams_look(0),
       .pick_up_volume = at_hook,
       .drop_volume = {.size = at_hook.size, .centre = {0, hook_height - frame_height, 0}},
       .pick_up_sign = {icons::grab, palette::orange, "Swing the hook over the steel beams"},
       .drop_sign = {icons::tip, palette::green, "Swing the beams over the frame"}},
      {.pick_up = {ground(cabin_at), east},
       .drop = {ground(pad_at), south},
       .look = cabin_look(cabin_ring),
       .delivered_look = cabin_look(0),
       .pick_up_volume = at_hook,
       .drop_volume = at_hook,
       .pick_up_sign = {icons::grab, palette::orange, "Swing the hook over the site cabin"},
       .drop_sign = {icons::tip, palette::green, "Swing the cabin over its pad"}},
  };
  add_frame(stage.level, {ground(frame_at), south}, frame_height);
  add_cabin_pad(stage.level, {ground(pad_at), south});
  const DeliveryRig rig = add_deliveries(stage, hook, {.carrier = hook, .carried_at = {0, -beams_ring, 0}}, items);
  // The cabin hangs lower on its longer slings.
  rig.carried[1]->set_local_position({0, -cabin_ring, 0});
  rig.items.controls.put(game::pickitem::driving_control, stage.hud.controls.driving);
  rig.guides.set_active(false);
  add_delivery_tally(stage, rig, icons::works, palette::blue);
  add_delivery_sounds(stage, rig);

  std::vector<ObjectRef> bays;
  for (const CraneStop& stop : stops) {
    bays.emplace_back(add_bay(stage.level, stop.place, vehicle_size(VehicleKind::crane), "CraneStop",
                              {icons::works, palette::blue, stop.hint}));
  }
  auto& leader =
      stage.level.add_child("CraneStops").add<CraneStops>(crane, jib, rig, lifts, bays, stage.hud.controls.driving);
  crane.coach.next = [&leader, key = crane.coach.keys.front()] { return leader.should_swing() ? key : ObjectRef(); };
  add_route_supplies(stage, crane.vehicle,
                     stage.route_through({start, stops[0].place, stops[1].place, stops[2].place}));
}

/// A level of carrying loads with a machine's tool.
struct DeliveryJob {
  int level;
  std::string_view title, text;
  Place place;  ///< Where its card says it is.
  void (*build)(Stage& stage);
};

const DeliveryJob jobs[] = {
    {.level = 6,
     .title = "Clear the Heaps",
     .text = "Drive the loader to the building site, then scoop up the six heaps and tip them into the skip.",
     .place = farm::building_site,
     .build = build_loader_job},
    {.level = 7,
     .title = "Heavy Lift",
     .text = "Drive the crane to the crane yard and lift the steel beams onto the new house's frame, then take the "
             "site cabin to the depot.",
     .place = crane_yard_gate,
     .build = build_crane_job},
};

void build_level(Stage& stage, int level) {
  const DeliveryJob& job = *game::row_for_level(jobs, level);
  job.build(stage);
  stage.set_weather(Weather::clear_day);
  add_opening(stage, job.title, job.text);
}

}  // namespace

std::vector<SiteLevel> loader_and_crane_levels() {
  std::vector<SiteLevel> levels;
  for (const DeliveryJob& job : jobs) levels.push_back({{job.level, job.title, job.place}, build_level});
  return levels;
}

}  // namespace content::site
